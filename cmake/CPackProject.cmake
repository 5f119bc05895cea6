# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack before it builds each kind of package.

# CPack's RPM generator asks the program in RPM_EXECUTABLE whether rpmbuild knows weak
# dependencies, but never looks for it; unset, the harrier package would lose its Suggests.
if(CPACK_GENERATOR STREQUAL "RPM")
    find_program(RPM_EXECUTABLE rpm)
endif()
