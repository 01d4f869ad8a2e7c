#!/bin/sh
# A bake over the last one writes again only the levels that have changed, and leaves only those it has just made.
assets=$(cd "$(dirname "$0")/../../assets" && pwd)
. "$(dirname "$0")/_common.sh"

mkdir bin source
cp -r "$bin/assets" "$bin/sylva-bake" bin/
cp -r "$assets/data" "$assets/levels" source/
maps=bin/assets/Maps
levels=$(ls source/levels | wc -l)

echo '{}' >$maps/MapData_99.json
echo '{}' >$maps/MapData_2.json
first=$(ls -i $maps/MapData_1.json)
bin/sylva-bake source >report.txt 2>&1 || fail "the bake said: $(cat report.txt)"
[ ! -e $maps/MapData_99.json ] || fail "a level without a source was kept"
[ "$(cat $maps/MapData_2.json)" != '{}' ] || fail "a level that differs was not written again"
[ "$(ls $maps | wc -l)" -eq "$levels" ] || fail "$(ls $maps | wc -l) levels were baked from $levels"
[ "$(ls -i $maps/MapData_1.json)" = "$first" ] || fail "an unchanged level was written again"

echo "nonsense" >>source/levels/05.level
if bin/sylva-bake source >report.txt 2>&1; then fail "the bake took a level that it cannot read"; fi
grep -q "05.level:.*'nonsense'" report.txt || fail "the bake said: $(cat report.txt)"
[ ! -e $maps/MapData_5.json ] || fail "the refused level kept the map of its last bake"
[ "$(ls $maps | wc -l)" -eq $((levels - 1)) ] || fail "the other levels did not stay"
