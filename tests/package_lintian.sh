#!/bin/bash
# Builds the Debian package as a player would (a Release build of its own) and holds it to
# Debian's policy: no error and no warning from lintian.
#   package_lintian.sh CMAKE CPACK SOURCE_DIR BUILD_DIR
set -euo pipefail
cmake=$1 cpack=$2 source=$3 build=$4

"$cmake" -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
# Beside the other tests: a share of the machine, not all of it.
"$cmake" --build "$build" -j 4 >/dev/null
rm -f "$build"/*.deb
(cd "$build" && "$cpack" -G DEB >/dev/null)
package=$(ls "$build"/*.deb)
echo "$package"
dpkg-deb --info "$package" | sed -n '/Package:/,$p'
lintian --fail-on error,warning --display-info "$package"
echo "lintian finds no error and no warning"
