#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the RPM packages of a release tree with Debian's rpm tools and checks them as rpm and
# rpmlint read them: dependencies by Fedora's names, the files of each package, the ufw profile
# as a configuration file that upgrades keep, the licence.
#   rpm_package_test.sh BUILD_DIR VERSION RPMLINT_CONFIG
set -euo pipefail

build=$1
version=$2
rpmlint_config=$3
source "$(dirname "$0")/package_common.sh"
# shellcheck source=SCRIPTDIR/../support/skip_or_fail.sh
source "$(dirname "$0")/../support/skip_or_fail.sh"
for tool in rpmbuild rpm rpmlint rpm2cpio cpio; do
    command -v "$tool" >/dev/null ||
        skip_or_fail "$tool is not installed (scripts/install-deps.sh test)" \
            "The RPM packages were NOT built or checked."
done

work=$(mktemp -d /tmp/harrier-rpm.XXXXXX)
trap 'rm -rf "$work"' EXIT

step "Packages"
make_packages "$build" RPM "$work/out"
arch=$(uname -m)
rpm_of() { echo "$work/out/$1-$version-1.$arch.rpm"; }
main_rpm=$(rpm_of harrier)
sim_rpm=$(rpm_of harrier-sim)
for rpm_file in "$main_rpm" "$sim_rpm"; do
    [ -f "$rpm_file" ] || fail "no package $(basename "$rpm_file"); cpack made: $(ls "$work/out")"
    echo "$(basename "$rpm_file"): $(stat -c %s "$rpm_file") bytes"
    license=$(rpm -qp --qf '%{LICENSE}' "$rpm_file")
    [ "$license" = GPL-3.0-or-later ] || fail "$(basename "$rpm_file") is under '$license'"
done

step "Dependencies"
# Qt's packages by Fedora's names; the libraries by soname, as rpmbuild finds them in the links.
rpm -qp --requires "$main_rpm" >"$work/harrier.requires"
rpm -qp --requires "$sim_rpm" >"$work/harrier-sim.requires"
for need in qt6-qtbase qt6-qtbase-gui qt6-qtwayland 'libQt6Widgets.so.6()(64bit)' \
    'libc.so.6()(64bit)'; do
    grep -qxF "$need" "$work/harrier.requires" || fail "harrier does not require $need"
done
for need in qt6-qtbase 'libQt6Core.so.6()(64bit)'; do
    grep -qxF "$need" "$work/harrier-sim.requires" || fail "harrier-sim does not require $need"
done
if grep -E '^(qt6-qtbase-gui|qt6-qtwayland|libQt6(Gui|Widgets))' "$work/harrier-sim.requires"; then
    fail "harrier-sim requires the window libraries"
fi
# Nothing but what every Fedora has: the C and C++ runtime, Qt 6 by its package names and its
# sonames, and rpm's own features. A library of the distribution it was built on (yaml-cpp's
# libyaml-cpp.so.0.7) would make the package uninstallable elsewhere.
soname_versions='(\([A-Za-z_.0-9]*\))?\(64bit\)'
allowed='^(rpmlib\(.*\) <= .*|rtld\(GNU_HASH\)|config\(harrier(-sim)?\) = .*'
allowed+='|qt6-qtbase|qt6-qtbase-gui|qt6-qtwayland'
allowed+="|(lib(c|m|gcc_s|stdc\\+\\+)\\.so\\.[0-9]+|ld-linux-x86-64\\.so\\.2)$soname_versions"
allowed+="|libQt6(Core|Gui|Widgets|DBus|Network)\\.so\\.6$soname_versions)\$"
for package in harrier harrier-sim; do
    echo "$package requires:"
    sed 's/^/  /' "$work/$package.requires"
    unknown=$(grep -Ev "$allowed" "$work/$package.requires" || true)
    [ -z "$unknown" ] || fail "$package requires what Fedora may not provide: $unknown"
done

step "harrier-cli without Debian's yaml-cpp"
# The program as the RPM installs it: its needed libraries, and a start in a root that holds no
# yaml-cpp at all (only the libraries it does need, copied from this machine).
(mkdir -p "$work/rpm-root" && cd "$work/rpm-root" && rpm2cpio "$main_rpm" | cpio -idm --quiet) ||
    fail "the RPM could not be unpacked"
cli=$work/rpm-root/usr/bin/harrier-cli
needed=$(readelf -d "$cli" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
echo "harrier-cli needs: $(xargs <<<"$needed")"
! grep -qi yaml <<<"$needed" || fail "harrier-cli needs a yaml-cpp library: $needed"
# The libraries ldd finds, at their own paths in the root; yaml-cpp must not be among them.
while read -r library; do
    mkdir -p "$work/rpm-root$(dirname "$library")"
    cp -L "$library" "$work/rpm-root$library"
done < <(ldd "$cli" | grep -o '/[^ ]*')
! find "$work/rpm-root" -name 'libyaml-cpp*' | grep -q . || fail "harrier-cli loads yaml-cpp"
if [ "$(id -u)" = 0 ]; then
    enter=(chroot "$work/rpm-root")
else
    enter=(unshare --map-root-user --root="$work/rpm-root")
fi
out=$("${enter[@]}" /usr/bin/harrier-cli --version 2>&1) ||
    fail "harrier-cli --version in a root without yaml-cpp: $out"
grep -qF "$version" <<<"$out" || fail "harrier-cli --version says: $out"
echo "harrier-cli --version: $out"
suggests=$(rpm -qp --suggests "$main_rpm")
grep -qxF qt6-qttranslations <<<"$suggests" || fail "harrier does not suggest qt6-qttranslations"

step "Files"
# Regular files with rpm's flags: c configuration, n noreplace, d documentation, l licence.
listing() {
    rpm -qp --qf '[%{FILEMODES:perms}|%{FILEFLAGS:fflags}|%{FILENAMES}\n]' "$1" |
        awk -F'|' '$1 !~ /^d/ {print ($2 == "" ? "-" : $2), substr($3, 2)}'
}
for package in harrier harrier-sim; do
    listing "$(rpm_of $package)" >"$work/$package.files"
    awk '{print $2}' "$work/$package.files" >"$work/$package.paths"
done
check_package_files "$work/harrier.paths" "$work/harrier-sim.paths"
echo "files: $(wc -l <"$work/harrier.files") in harrier, $(wc -l <"$work/harrier-sim.files") in harrier-sim"
# The ufw profile is the administrator's: an upgrade leaves a changed one in place. It is the one
# file in /etc, and the only configuration file.
configs=$(rpm -qp --configfiles "$main_rpm")
[ "$configs" = /etc/ufw/applications.d/harrier ] || fail "configuration files: '$configs'"
in_etc=$(grep ' etc/' "$work/harrier.files")
[ "$in_etc" = "cn etc/ufw/applications.d/harrier" ] || fail "files in /etc with their flags: '$in_etc'"
[ -z "$(rpm -qp --configfiles "$sim_rpm")" ] || fail "harrier-sim has configuration files"
for package in harrier harrier-sim; do
    grep -Eqx "[a-z]*l[a-z]* usr/share/doc/$package/copyright" "$work/$package.files" ||
        fail "$package's copyright is not marked as its licence: $(grep copyright "$work/$package.files")"
done

step "rpmlint"
# Errors fail; warnings are listed. The findings that cannot apply are filtered in the
# configuration, each with its reason.
rpmlint --config "$rpmlint_config" "$main_rpm" "$sim_rpm" || fail "rpmlint"

step "Done"
