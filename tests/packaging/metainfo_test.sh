#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The install rules' tree under /usr, as the package holds it: AppStream validates the metainfo
# with the menu entry; the entries' texts (the program's, its action and the settings window's)
# are there in every language of po/; its icon is there at
# every size of the icon theme and as SVG; the newest release is the program's version, and the
# changelog's newest entry the same release by the metainfo's contact; the content rating is a
# young child's; the example settings file is one the programs read without a complaint; and the
# replay tool makes every screenshot the metainfo names, at the size it names.
# usage: metainfo_test.sh BUILD_DIR SOURCE_DIR
set -u
build=$1 source=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/zinnaby-metainfo.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

DESTDIR=$work/root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
root=$work/root/usr
metainfo=$(ls "$root"/share/metainfo/*.metainfo.xml)
appstreamcli validate-tree --no-net "$work/root" && echo "ok: the metainfo validates with the menu entry" ||
  fail "appstreamcli validate-tree"

entry=$root/share/applications/zinnaby.desktop
for po in "$source"/po/*.po; do
  code=$(basename "$po" .po)
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$code\]=." "$entry" || fail "the menu entry has no $key in $code"
  done
done
grep -q '^Categories=.*Education;' "$entry" || fail "the menu entry is not under Education"
settings_entry=$root/share/applications/zinnaby-settings.desktop
for po in "$source"/po/*.po; do
  code=$(basename "$po" .po)
  for key in Name Comment; do
    grep -q "^$key\[$code\]=." "$settings_entry" || fail "the settings window's menu entry has no $key in $code"
  done
  # The program's entry's action that opens the settings window: its name, after [Desktop Action settings].
  sed -n '/^\[Desktop Action settings\]/,$p' "$entry" | grep -q "^Name\[$code\]=." ||
    fail "the menu entry's settings action has no Name in $code"
done
grep -q '^Categories=Settings;Education;$' "$settings_entry" || fail "the settings window is not under Settings and Education"
desktop-file-validate "$settings_entry" || fail "the settings window's menu entry does not validate"
echo "ok: checked the menu entries' texts in $(ls "$source"/po/*.po | wc -l) languages"

doc=$root/share/doc/zinnaby
for file in copyright changelog.gz README.md.gz puzzles.md.gz examples/zinnaby.conf; do
  [ -f "$doc/$file" ] || fail "no $doc/$file"
done
printf 'wait 1\n' >"$work/one-second.txt"
complaints=$("$root/bin/zinnaby-replay" --settings "$doc/examples/zinnaby.conf" "$work/one-second.txt" 2>&1 >/dev/null)
[ -z "$complaints" ] && echo "ok: the example settings file is read without a complaint" ||
  fail "the example settings file: $complaints"
zcat "$doc/changelog.gz" >"$work/changelog"

icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16 22 24 32 48 64 128 256 512; do
  file=$root/share/icons/hicolor/${size}x$size/apps/$icon.png
  [ "$(identify -format %wx%h "$file" 2>/dev/null)" = "${size}x$size" ] || fail "no $size x $size icon: $file"
done
grep -q '<svg' "$root/share/icons/hicolor/scalable/apps/$icon.svg" 2>/dev/null || fail "no SVG icon"
echo "ok: checked the icon $icon at every size"

"$source/packaging/screenshots.sh" "$root/bin/zinnaby-replay" "$root/share/zinnaby/pictures" "$work/shots" ||
  fail "making the screenshots"
python3 - "$metainfo" "$work/shots" "$("$root/bin/zinnaby" --version)" "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" \
  "$(dpkg-parsechangelog -l "$work/changelog" -S Timestamp)" "$(dpkg-parsechangelog -l "$work/changelog" -S Maintainer)" \
  <<'PY' || failures=$((failures + 1))
import datetime, os, sys, xml.etree.ElementTree as tree
metainfo, shots, version = sys.argv[1], sys.argv[2], sys.argv[3].split()[-1]
logged, logged_at, logged_by = sys.argv[4], int(sys.argv[5] or 0), sys.argv[6]
component, bad = tree.parse(metainfo).getroot(), []
release = component.find("releases/release")
newest = release.get("version")
if newest != version:
    bad.append(f"the newest release is {newest}, the program is {version}")
logged_on = datetime.datetime.fromtimestamp(logged_at, datetime.timezone.utc).date().isoformat()
if (logged, logged_on) != (newest, release.get("date")):
    bad.append(f"the changelog's newest entry is {logged} of {logged_on}, the metainfo's {newest} of {release.get('date')}")
contact = f"{component.findtext('developer_name')} <{component.findtext('update_contact')}>"
if logged_by != contact:
    bad.append(f"the changelog's entry is by {logged_by}, the metainfo's contact {contact}")
rating = component.find("content_rating")
if rating is None or rating.get("type") != "oars-1.1":
    bad.append("no OARS 1.1 content rating")
else:
    bad += [f"content rated {a.get('id')} = {a.text}" for a in rating if a.text != "none"]
images = component.findall("screenshots/screenshot/image")
for image in images:
    name = os.path.join(shots, os.path.basename(image.text))
    if not os.path.exists(name):
        bad.append(f"no screenshot {os.path.basename(image.text)} from screenshots.txt")
        continue
    with open(name, "rb") as png:
        head = png.read(24)
    size = int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")
    if size != (int(image.get("width")), int(image.get("height"))):
        bad.append(f"{name} is {size}, the metainfo says {image.get('width')} x {image.get('height')}")
if not images:
    bad.append("no screenshots")
for line in bad:
    print("FAIL:", line)
if not bad:
    print(f"ok: release {newest}, a young child's content rating, {len(images)} screenshots")
sys.exit(1 if bad else 0)
PY
[ "$failures" -eq 0 ] && echo "all checks passed"
exit $((failures > 0))
