# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the desktop and the package need around the programs: the desktop entry, the icon in the
# hicolor theme, the AppStream metadata, the manual pages and the Debian documentation files.
# The programs and the help pages install from their own folders.

set(HARRIER_APP_ID org.kestrel.harrier)
set(HARRIER_PACKAGE_MAINTAINER "The Kestrel developers <harrier@kestrel.invalid>"
    CACHE STRING "Maintainer of the Debian packages, as \"Name <address>\"")
set(HARRIER_SCREENSHOT_URL ""
    CACHE STRING "Public https address of the main window's screenshot for software centres; none when empty")

set(harrier_icon_svg ${CMAKE_SOURCE_DIR}/res/images/icon_128.svg)
set(harrier_icon_sizes 32 48 128 256)
set(data_out ${CMAKE_BINARY_DIR}/install-data)
set(generated_data)

find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert (librsvg2-bin) renders the icon sizes; scripts/install-deps.sh run installs it")
endif()
find_program(GZIP gzip REQUIRED)

# The icon: the vector picture, and pictures at the sizes desktops ask for first.
install(FILES ${harrier_icon_svg}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${HARRIER_APP_ID}.svg
    COMPONENT harrier)
foreach(size IN LISTS harrier_icon_sizes)
    set(png ${data_out}/icons/${size}x${size}/${HARRIER_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${data_out}/icons/${size}x${size}
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${harrier_icon_svg}
        DEPENDS ${harrier_icon_svg}
        COMMENT "Rendering the ${size} pixel icon"
        VERBATIM)
    list(APPEND generated_data ${png})
    install(FILES ${png}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        COMPONENT harrier)
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/res/desktop/${HARRIER_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
    COMPONENT harrier)

# Software centres show no screenshot rather than one from a made-up address.
set(HARRIER_METAINFO_SCREENSHOTS "")
if(HARRIER_SCREENSHOT_URL)
    string(CONCAT HARRIER_METAINFO_SCREENSHOTS
        "  <screenshots>\n"
        "    <screenshot type=\"default\">\n"
        "      <caption>The main window with the servers found on the segment</caption>\n"
        "      <image>${HARRIER_SCREENSHOT_URL}</image>\n"
        "    </screenshot>\n"
        "  </screenshots>")
endif()
configure_file(${CMAKE_SOURCE_DIR}/res/metainfo/${HARRIER_APP_ID}.metainfo.xml.in
    ${data_out}/${HARRIER_APP_ID}.metainfo.xml @ONLY)
install(FILES ${data_out}/${HARRIER_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
    COMPONENT harrier)

# Manual pages and the Debian changelog go out compressed, without a time stamp in the archive,
# so two builds of one version give the same bytes.
function(harrier_gzip_file source_in name)
    configure_file(${source_in} ${data_out}/${name} @ONLY)
    add_custom_command(OUTPUT ${data_out}/${name}.gz
        COMMAND ${GZIP} -9 -n -k -f ${data_out}/${name}
        DEPENDS ${data_out}/${name}
        VERBATIM)
    set(generated_data ${generated_data} ${data_out}/${name}.gz PARENT_SCOPE)
endfunction()

harrier_gzip_file(${CMAKE_SOURCE_DIR}/res/man/harrier.1.in harrier.1)
harrier_gzip_file(${CMAKE_SOURCE_DIR}/res/man/harrier-sim.1.in harrier-sim.1)
harrier_gzip_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in changelog)
install(FILES ${data_out}/harrier.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT harrier)
install(FILES ${data_out}/harrier-sim.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
    COMPONENT harrier-sim)

foreach(component IN ITEMS harrier harrier-sim)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${data_out}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${component}
        COMPONENT ${component})
endforeach()

# The firewalls' names for the port the servers answer to, so that one command lets their
# replies in. ufw reads application profiles from /etc only; firewalld reads the services of
# packages from /usr/lib and the administrator's own from /etc. So the settings folder follows
# the prefix given at install time by GNUInstallDirs' rule and firewalld keeps the services of
# packages in <prefix>/lib, whatever the library folder of the architecture, except that
# /usr/local, the administrator's own prefix, uses /etc for both: there the firewalls find them.
# The package (prefix /usr) marks the profile as a conffile (cmake/debian/conffiles).
string(CONFIGURE [[
    set(harrier_services ${CMAKE_INSTALL_PREFIX}/lib/firewalld/services)
    if(CMAKE_INSTALL_PREFIX MATCHES "^/(usr/?)?$")
        set(harrier_sysconf /etc)
    elseif(CMAKE_INSTALL_PREFIX MATCHES "^/usr/local/?$")
        set(harrier_sysconf /etc)
        set(harrier_services /etc/firewalld/services)
    elseif(CMAKE_INSTALL_PREFIX MATCHES "^/opt/(.+)$")
        set(harrier_sysconf /etc/opt/${CMAKE_MATCH_1})
    else()
        set(harrier_sysconf ${CMAKE_INSTALL_PREFIX}/etc)
    endif()
    file(INSTALL "@CMAKE_SOURCE_DIR@/res/firewall/harrier"
        DESTINATION ${harrier_sysconf}/ufw/applications.d
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    file(INSTALL "@CMAKE_SOURCE_DIR@/res/firewall/harrier.xml"
        DESTINATION ${harrier_services}
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
]] harrier_install_firewall_files @ONLY)
install(CODE ${harrier_install_firewall_files} COMPONENT harrier)

add_custom_target(harrier_install_data ALL DEPENDS ${generated_data})

# harrier-cli watch as a service for a site host, installed disabled: the administrator enables
# it. Its ExecStart names the program where this installation puts it, so the unit is made at
# install time, when the prefix is known (the packages' is /usr).
string(CONFIGURE [[
    set(HARRIER_CLI "${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_BINDIR@/harrier-cli")
    file(READ "@CMAKE_SOURCE_DIR@/res/systemd/harrier-watch.service.in" harrier_unit)
    string(REPLACE "{harrier-cli}" "${HARRIER_CLI}" harrier_unit "${harrier_unit}")
    file(WRITE "@data_out@/harrier-watch.service" "${harrier_unit}")
    file(INSTALL "@data_out@/harrier-watch.service"
        DESTINATION ${CMAKE_INSTALL_PREFIX}/lib/systemd/system
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
]] harrier_install_watch_unit @ONLY)
install(CODE ${harrier_install_watch_unit} COMPONENT harrier)
