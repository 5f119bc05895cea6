#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian packages of a release tree, unpacks them into a fresh root, starts the
# installed programs there and runs lintian and the desktop validators on what was installed.
#   package_test.sh BUILD_DIR HELP_FOLDER_PROBE VERSION RELEASE_DATE
set -euo pipefail

build=$1
probe=$2
version=$3
release_date=$4
source "$(dirname "$0")/package_common.sh"
# shellcheck source=SCRIPTDIR/../support/skip_or_fail.sh
source "$(dirname "$0")/../support/skip_or_fail.sh"

work=$(mktemp -d /tmp/harrier-package.XXXXXX)
demo_pid=
cleanup() {
    if [ -n "$demo_pid" ]; then
        kill "$demo_pid" 2>/dev/null || true
        wait "$demo_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

step "Packages"
make_packages "$build" DEB "$work/out"
arch=$(dpkg --print-architecture)
main_deb=$work/out/harrier_${version}_${arch}.deb
sim_deb=$work/out/harrier-sim_${version}_${arch}.deb
for deb in "$main_deb" "$sim_deb"; do
    [ -f "$deb" ] || fail "no package $(basename "$deb"); cpack made: $(ls "$work/out")"
    echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, installed $(dpkg-deb -f "$deb" Installed-Size) KiB"
    echo "  Depends: $(dpkg-deb -f "$deb" Depends)"
done

# The dependencies come from the programs' links: the wizard needs Qt's widgets, the simulator
# Qt's core only.
depends_on() {
    dpkg-deb -f "$1" Depends | tr ',' '\n' | awk '{print $1}' | grep -qxF "$2"
}
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    depends_on "$main_deb" "$library" || fail "harrier does not depend on $library"
done
depends_on "$sim_deb" libqt6core6 || fail "harrier-sim does not depend on libqt6core6"
# Without Qt's Wayland plugin the wizard runs on a Wayland desktop only through XWayland.
dpkg-deb -f "$main_deb" Recommends | tr ',' '\n' | awk '{print $1}' | grep -qxF qt6-wayland ||
    fail "harrier does not recommend qt6-wayland: $(dpkg-deb -f "$main_deb" Recommends)"
for library in libqt6gui6 libqt6widgets6; do
    if depends_on "$sim_deb" "$library"; then
        fail "harrier-sim depends on $library"
    fi
done

step "Unpacked into a fresh root"
root=$work/root
dpkg -x "$main_deb" "$root"
dpkg -x "$sim_deb" "$root"
# Each file in its own package, and none of the wizard's in the simulator's.
dpkg-deb -c "$main_deb" | awk '{print $6}' | sed 's|^\./||' >"$work/harrier.files"
dpkg-deb -c "$sim_deb" | awk '{print $6}' | sed 's|^\./||' >"$work/harrier-sim.files"
check_package_files "$work/harrier.files" "$work/harrier-sim.files"
# A picture whose size differs from its folder's name is passed over by the desktop.
for size in 32 48 128 256; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    actual=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$png")
    [ "$actual" = "${size}x${size}" ] || fail "the ${size} pixel icon is $actual"
done
echo "help pages: $(find "$root/usr/share/harrier/help" -name '*_harrier.html' | wc -l)"

step "Release date"
# The manual pages and the Debian changelog's newest entry carry the release's date.
for page in harrier harrier-cli harrier-sim; do
    th=$(zcat "$root/usr/share/man/man1/$page.1.gz" | grep -m1 '^\.TH ')
    date=$(awk -F'"' '{print $2}' <<<"$th")
    [ "$date" = "$release_date" ] || fail "$page.1 is dated '$date', the release $release_date: $th"
done
entry=$(zcat "$root/usr/share/doc/harrier/changelog.gz" | sed -n 's/^ -- .*>  //p' | head -1)
[ "$(date -u -d "$entry" +%F)" = "$release_date" ] ||
    fail "the changelog's newest entry is of $entry, the release of $release_date"

step "Firewall definitions"
# Both firewalls know the port by the name "harrier": the servers' broadcast replies match no
# connection, so a firewall lets them in only by port. Read as the firewalls read them.
python3 - "$root/usr/lib/firewalld/services/harrier.xml" "$root/etc/ufw/applications.d/harrier" <<'CHECK' ||
import configparser, sys
import xml.etree.ElementTree as ET

service = ET.parse(sys.argv[1]).getroot()
assert service.tag == 'service', 'firewalld: the root is <%s>' % service.tag
assert (service.findtext('short') or '').strip(), 'firewalld: no <short> name'
assert (service.findtext('description') or '').strip(), 'firewalld: no <description>'
ports = [dict(p.attrib) for p in service.findall('port')]
assert ports == [{'protocol': 'udp', 'port': '8097'}], 'firewalld: ports %s' % ports

profile = configparser.RawConfigParser(strict=True)
with open(sys.argv[2], encoding='utf-8') as text:
    profile.read_file(text)
assert profile.sections() == ['harrier'], 'ufw: sections %s' % profile.sections()
section = profile['harrier']
assert sorted(section) == ['description', 'ports', 'title'], 'ufw: keys %s' % sorted(section)
assert section['title'].strip() and section['description'].strip(), 'ufw: an empty text'
assert section['ports'] == '8097/udp', 'ufw: ports=%s' % section['ports']
CHECK
    fail "the firewall definitions are malformed"
# The profile is the administrator's to change: listed as a conffile, as is every file in /etc.
conffiles=$(dpkg-deb -I "$main_deb" conffiles) || fail "harrier has no conffiles"
in_etc=$(dpkg-deb -c "$main_deb" | awk '$1 !~ /^d/ {print $6}' | sed -n 's|^\./etc/|/etc/|p')
[ "$conffiles" = "$in_etc" ] || fail "conffiles: '$conffiles', files in /etc: '$in_etc'"
echo "conffiles: $conffiles"
# Installed from the tree under another prefix, the profile goes to that prefix's settings
# folder, never to the /etc of the machine that installs.
cmake --install "$build" --component harrier --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "cmake --install"; }
for file in etc/ufw/applications.d/harrier lib/firewalld/services/harrier.xml; do
    [ -f "$work/prefix/$file" ] || fail "cmake --install --prefix does not install $file"
done
if grep -q ' /etc/' "$work/install.log"; then
    fail "cmake --install --prefix wrote to /etc: $(grep ' /etc/' "$work/install.log")"
fi
# The system's prefixes put the profile and the service where ufw and firewalld read them,
# /opt's in /etc/opt and /opt as GNUInstallDirs does. DESTDIR keeps each in the test's folder.
while read -r prefix folder services; do
    dest=$work/dest${prefix//\//_}
    DESTDIR=$dest cmake --install "$build" --component harrier --prefix "$prefix" \
        >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "cmake --install"; }
    [ -f "$dest$folder/ufw/applications.d/harrier" ] ||
        fail "--prefix $prefix puts the ufw profile in $(find "$dest" -path '*/ufw/*' -type f)"
    [ -f "$dest$services/harrier.xml" ] ||
        fail "--prefix $prefix puts the firewalld service in $(find "$dest" -name harrier.xml)"
done <<PREFIXES
/usr /etc /usr/lib/firewalld/services
/usr/local /etc /etc/firewalld/services
/opt/kestrel /etc/opt/kestrel /opt/kestrel/lib/firewalld/services
PREFIXES

step "Installed programs start"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Nothing the installed wizard does may reach the machine's network: it runs in a network
# namespace of its own with no interface but a loopback that is down.
isolate=()
if unshare --net true 2>/dev/null; then
    isolate=(unshare --net)
elif unshare --map-root-user --net true 2>/dev/null; then
    isolate=(unshare --map-root-user --net)
fi

for program in harrier harrier-sim; do
    out=$("${isolate[@]}" "$root/usr/bin/$program" --version 2>&1) ||
        fail "$program --version failed: $out"
    grep -qF "$version" <<<"$out" || fail "$program --version says: $out"
    echo "$program --version: $out"
done

if [ ${#isolate[@]} -eq 0 ]; then
    skip_counts_as_failure && fail "harrier --demo: no private network namespace can be made here"
    echo "SKIP: harrier --demo (no private network namespace can be made here)"
else
    "${isolate[@]}" "$root/usr/bin/harrier" --demo >"$work/demo.log" 2>&1 &
    demo_pid=$!
    # A start that fails ends within moments; the demo runs until it is closed.
    for _ in $(seq 30); do
        kill -0 "$demo_pid" 2>/dev/null || break
        sleep 0.1
    done
    if ! kill -0 "$demo_pid" 2>/dev/null; then
        status=0
        wait "$demo_pid" || status=$?
        demo_pid=
        cat "$work/demo.log" >&2
        fail "harrier --demo ended by itself within 3 seconds (status $status)"
    fi
    kill "$demo_pid"
    wait "$demo_pid" 2>/dev/null || true
    demo_pid=
    if grep -Eq 'AddressSanitizer|runtime error|Segmentation fault' "$work/demo.log"; then
        cat "$work/demo.log" >&2
        fail "harrier --demo reported errors"
    fi
    echo "harrier --demo ran for 3 seconds"
fi

step "Help pages where the wizard looks"
# The probe asks the same function the wizard asks, from the installed bin/ folder, and again
# through a link from elsewhere as /usr/local/bin might hold.
cp "$probe" "$root/usr/bin/help_folder_probe"
mkdir "$work/links"
ln -s "$root/usr/bin/help_folder_probe" "$work/links/help_folder_probe"
want=$(realpath "$root/usr/share/harrier/help")
for caller in "$root/usr/bin/help_folder_probe" "$work/links/help_folder_probe"; do
    got=$("$caller")
    [ "$got" = "$want" ] || fail "$caller looks for the help pages in $got, not $want"
done
[ -f "$want/eng_harrier.html" ] || fail "no English help page in $want"
rm "$root/usr/bin/help_folder_probe"

step "The watch service"
# Checked as systemd would load it from the installed root (with the machine's own units beside
# it for the targets it names, and its `kill` for a reload): the program it starts is there, and
# nothing in it is unknown.
command -v systemd-analyze >/dev/null || skip_or_fail "systemd-analyze is not installed"
unit=usr/lib/systemd/system/harrier-watch.service
mkdir -p "$work/units/usr/lib/systemd" "$work/units/usr/bin" "$work/units/bin"
cp "$(readlink -f /bin/kill)" "$work/units/bin/kill"
cp -a /usr/lib/systemd/system "$work/units/usr/lib/systemd/"
cp "$root/$unit" "$work/units/$unit"
cp "$root/usr/bin/harrier-cli" "$work/units/usr/bin/"
systemd-analyze verify --root="$work/units" --man=no harrier-watch.service ||
    fail "systemd-analyze verify harrier-watch.service"
exposure=$(systemd-analyze security --offline=yes "$root/$unit" 2>&1 | sed -n 's/.*Overall exposure level for harrier-watch.service: //p')
echo "harrier-watch.service exposure: $exposure"
case $exposure in
    0.* | 1.*) ;;
    *) fail "harrier-watch.service exposure $exposure, expected below 2" ;;
esac
# Installed disabled: the package enables nothing.
for script in postinst preinst; do
    if dpkg-deb -I "$main_deb" "$script" 2>/dev/null | grep -q systemctl; then
        fail "the package's $script calls systemctl"
    fi
done

step "Validators"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" ||
    fail "desktop-file-validate"
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
# Warnings are listed; errors fail.
lintian --fail-on error --tag-display-limit 0 "$main_deb" "$sim_deb" || fail "lintian"

step "Done"
