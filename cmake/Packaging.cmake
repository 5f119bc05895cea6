# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installation and the packages, Debian's and RPM: `harrier` (the wizard with its help pages, menu
# entry, icon, metadata and manual page, and harrier-cli) and `harrier-sim` (the device simulator),
# built by `cpack` or `cmake --build <tree> --target package`; `cpack -G DEB` or `-G RPM` builds one
# kind only.

include(${CMAKE_CURRENT_LIST_DIR}/InstallData.cmake)

set(CPACK_GENERATOR DEB)
# rpmbuild exists on Debian too (package rpm); without it the tree still makes its .deb files.
find_program(HARRIER_RPMBUILD rpmbuild)
if(HARRIER_RPMBUILD)
    list(APPEND CPACK_GENERATOR RPM)
endif()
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
# The toolkit's own texts (Yes, No, Cut, Paste) in the user's language, and the platform plugin
# that puts the wizard on a Wayland desktop without XWayland.
set(CPACK_DEBIAN_HARRIER_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
# Server names in Chinese, Japanese and Korean need a font with those characters.
set(CPACK_DEBIAN_HARRIER_PACKAGE_SUGGESTS fonts-noto-cjk)
# The ufw profile under /etc is the administrator's to change; upgrades keep their changes.
set(CPACK_DEBIAN_HARRIER_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/debian/conffiles)
# One text per package for both kinds: Debian's synopsis is lower case, RPM's Summary capitalised.
set(harrier_summary "setup wizard for network storage servers and gateways")
string(CONCAT harrier_description
    "Kestrel finds the network storage servers and storage gateways on the\n"
    "local network segment by UDP broadcast, shows what each of them reports\n"
    "about itself, and sets one up: its name, date and time and TCP/IP\n"
    "settings, and on gateways the WAN connection (DHCP, fixed address, PPPoE\n"
    "or PPTP), the LAN address and the gateway's DHCP server.\n"
    "\n"
    "The wizard speaks sixteen languages and has help pages in each of them.\n"
    "harrier-cli does the same from a shell, for scripts and for computers\n"
    "without a desktop.")
set(CPACK_DEBIAN_HARRIER_DESCRIPTION "${harrier_summary}\n${harrier_description}")

set(CPACK_DEBIAN_HARRIER-SIM_PACKAGE_NAME harrier-sim)
set(CPACK_DEBIAN_HARRIER-SIM_PACKAGE_SECTION net)
set(harrier_sim_summary "simulated storage servers and gateways for the Kestrel wizard")
string(CONCAT harrier_sim_description
    "harrier-sim answers the Kestrel wizard's UDP requests as network storage\n"
    "servers and storage gateways do: discovery, administrator login, reading\n"
    "and writing the configuration, and details, with knobs for faults and a\n"
    "JSON log of every datagram. It is meant for tests and demonstrations on\n"
    "a private network segment.")
set(CPACK_DEBIAN_HARRIER-SIM_DESCRIPTION "${harrier_sim_summary}\n${harrier_sim_description}")

function(harrier_capitalised out text)
    string(SUBSTRING "${text}" 0 1 first)
    string(TOUPPER "${first}" first)
    string(SUBSTRING "${text}" 1 -1 rest)
    set(${out} "${first}${rest}" PARENT_SCOPE)
endfunction()

# The RPM packages, for Fedora, RHEL and openSUSE: the same components and files as the .deb files.
set(CPACK_RPM_COMPONENT_INSTALL ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackProject.cmake)
# Installed where the distribution's folders are, as the .deb files are.
set(CPACK_PACKAGE_RELOCATABLE OFF)
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_LICENSE GPL-3.0-or-later)
set(CPACK_RPM_PACKAGE_RELEASE 1)
# rpmbuild's own dependency finder names the libraries the programs link, by soname; Qt's
# packages are named as well, so that a missing one is found by its name.
set(CPACK_RPM_PACKAGE_AUTOREQ ON)
# Folders the system's base packages own; the package owns only its own and those of the
# firewalls, whose packages it does not require.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/applications /usr/share/metainfo /usr/share/man /usr/share/man/man1
    /usr/share/bash-completion /usr/share/bash-completion/completions
    /usr/share/icons /usr/share/icons/hicolor /usr/share/icons/hicolor/scalable
    /usr/share/icons/hicolor/scalable/apps)
foreach(size IN LISTS harrier_icon_sizes)
    list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
        /usr/share/icons/hicolor/${size}x${size} /usr/share/icons/hicolor/${size}x${size}/apps)
endforeach()
# No build-id links under /usr/lib/.build-id: without a debuginfo package they would only clash
# with another package's. The maintainer is the packager.
string(CONCAT CPACK_RPM_SPEC_MORE_DEFINE
    "%define _build_id_links none\n"
    "%define packager ${HARRIER_PACKAGE_MAINTAINER}")

set(CPACK_RPM_HARRIER_PACKAGE_NAME harrier)
harrier_capitalised(CPACK_RPM_HARRIER_PACKAGE_SUMMARY ${harrier_summary})
set(CPACK_RPM_HARRIER_PACKAGE_DESCRIPTION ${harrier_description})
# CPack writes no Recommends, and Suggests is not installed by default: Wayland's platform plugin
# is required, as it is on every Fedora desktop anyway.
set(CPACK_RPM_HARRIER_PACKAGE_REQUIRES "qt6-qtbase, qt6-qtbase-gui, qt6-qtwayland")
set(CPACK_RPM_HARRIER_PACKAGE_SUGGESTS "qt6-qttranslations, google-noto-sans-cjk-fonts")
set(CPACK_RPM_HARRIER_USER_FILELIST
    "%config(noreplace) /etc/ufw/applications.d/harrier"
    "%license /usr/share/doc/harrier/copyright"
    "%doc /usr/share/doc/harrier/changelog.gz")

set(CPACK_RPM_HARRIER-SIM_PACKAGE_NAME harrier-sim)
harrier_capitalised(CPACK_RPM_HARRIER-SIM_PACKAGE_SUMMARY ${harrier_sim_summary})
set(CPACK_RPM_HARRIER-SIM_PACKAGE_DESCRIPTION ${harrier_sim_description})
set(CPACK_RPM_HARRIER-SIM_PACKAGE_REQUIRES qt6-qtbase)
set(CPACK_RPM_HARRIER-SIM_USER_FILELIST
    "%license /usr/share/doc/harrier-sim/copyright"
    "%doc /usr/share/doc/harrier-sim/changelog.gz")

include(CPack)

if(HARRIER_BUILD_TESTS)
    add_subdirectory(${CMAKE_SOURCE_DIR}/tests/package ${CMAKE_BINARY_DIR}/tests/package)
endif()
