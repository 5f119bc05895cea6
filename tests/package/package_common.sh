# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the package tests share, sourced by them: what each package installs, the same for the
# .deb and the RPM files, and how they report and build.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
step() { echo "== $* ($((SECONDS))s)"; }

# make_packages BUILD_DIR GENERATOR OUT_DIR: the packages of one kind, cpack's log on failure.
make_packages() {
    if ! cpack -G "$2" --config "$1/CPackConfig.cmake" -B "$3" >"$3.log" 2>&1; then
        cat "$3.log" >&2
        fail "cpack could not build the packages"
    fi
}

# Paths are relative to the root; the help pages stand for themselves by the English one.

app_id=org.kestrel.harrier
harrier_files=(
    usr/bin/harrier
    usr/bin/harrier-cli
    usr/share/applications/$app_id.desktop
    usr/share/metainfo/$app_id.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/$app_id.svg
    usr/share/man/man1/harrier.1.gz
    usr/share/man/man1/harrier-cli.1.gz
    usr/share/bash-completion/completions/harrier-cli
    usr/share/doc/harrier/copyright
    usr/share/doc/harrier/changelog.gz
    usr/share/harrier/help/eng_harrier.html
    usr/lib/firewalld/services/harrier.xml
    etc/ufw/applications.d/harrier
    usr/lib/systemd/system/harrier-watch.service
)
for size in 32 48 128 256; do
    harrier_files+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
harrier_sim_files=(
    usr/bin/harrier-sim
    usr/share/man/man1/harrier-sim.1.gz
    usr/share/doc/harrier-sim/copyright
    usr/share/doc/harrier-sim/changelog.gz
)

# check_package_files HARRIER_LIST SIM_LIST: the files each package holds (paths relative to the
# root, one a line) include those it must install, and the simulator's none of the wizard's.
check_package_files() {
    local file
    for file in "${harrier_files[@]}"; do
        grep -qxF "$file" "$1" || fail "harrier does not install /$file"
    done
    for file in "${harrier_sim_files[@]}"; do
        grep -qxF "$file" "$2" || fail "harrier-sim does not install /$file"
    done
    if grep -E '^usr/(bin/harrier(-cli)?$|share/harrier/)' "$2"; then
        fail "harrier-sim carries the wizard's files"
    fi
}
