# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installation and the Debian packages: `harrier` (the wizard with its help pages, menu entry,
# icon, metadata and manual page, and harrier-cli) and `harrier-sim` (the device simulator), built by
# `cpack` or `cmake --build <tree> --target package`.

include(${CMAKE_CURRENT_LIST_DIR}/InstallData.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME harrier)
set(CPACK_PACKAGE_VENDOR "The Kestrel developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${HARRIER_PACKAGE_MAINTAINER})
# Each package's description below starts with its own synopsis line.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debian ships programs without their debugging symbols.
set(CPACK_STRIP_FILES ON)
# Folders as Debian wants them, whatever the umask of the one who builds the packages.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEB_COMPONENT_INSTALL ON)
# Whatever installs without naming a component (the help pages) belongs to the wizard.
set(CPACK_COMPONENTS_ALL harrier Unspecified harrier-sim)
set(CPACK_COMPONENT_HARRIER_GROUP harrier)
set(CPACK_COMPONENT_UNSPECIFIED_GROUP harrier)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${HARRIER_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SOURCE harrier)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt 6 libraries and their versions come from the programs' own links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_HARRIER_PACKAGE_NAME harrier)
set(CPACK_DEBIAN_HARRIER_PACKAGE_SECTION admin)
# The toolkit's own texts (Yes, No, Cut, Paste) in the user's language.
set(CPACK_DEBIAN_HARRIER_PACKAGE_RECOMMENDS qt6-translations-l10n)
# Server names in Chinese, Japanese and Korean need a font with those characters.
set(CPACK_DEBIAN_HARRIER_PACKAGE_SUGGESTS fonts-noto-cjk)
# The ufw profile under /etc is the administrator's to change; upgrades keep their changes.
set(CPACK_DEBIAN_HARRIER_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/debian/conffiles)
string(CONCAT CPACK_DEBIAN_HARRIER_DESCRIPTION
    "setup wizard for network storage servers and gateways\n"
    "Kestrel finds the network storage servers and storage gateways on the\n"
    "local network segment by UDP broadcast, shows what each of them reports\n"
    "about itself, and sets one up: its name, date and time and TCP/IP\n"
    "settings, and on gateways the WAN connection (DHCP, fixed address, PPPoE\n"
    "or PPTP), the LAN address and the gateway's DHCP server.\n"
    "\n"
    "The wizard speaks sixteen languages and has help pages in each of them.\n"
    "harrier-cli does the same from a shell, for scripts and for computers\n"
    "without a desktop.")

set(CPACK_DEBIAN_HARRIER-SIM_PACKAGE_NAME harrier-sim)
set(CPACK_DEBIAN_HARRIER-SIM_PACKAGE_SECTION net)
string(CONCAT CPACK_DEBIAN_HARRIER-SIM_DESCRIPTION
    "simulated storage servers and gateways for the Kestrel wizard\n"
    "harrier-sim answers the Kestrel wizard's UDP requests as network storage\n"
    "servers and storage gateways do: discovery, administrator login, reading\n"
    "and writing the configuration, and details, with knobs for faults and a\n"
    "JSON log of every datagram. It is meant for tests and demonstrations on\n"
    "a private network segment.")

include(CPack)

if(HARRIER_BUILD_TESTS)
    add_subdirectory(${CMAKE_SOURCE_DIR}/tests/package ${CMAKE_BINARY_DIR}/tests/package)
endif()
