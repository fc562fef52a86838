#!/usr/bin/env bash
# Builds the installable Debian package of the program into build-package/
# (install it with: apt-get install ./build-package/davuredav_*.deb).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
# Installing needs the program only, not the tests and benchmarks of the build.
cmake -S "$root" -B "$root/build-package" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
cmake --build "$root/build-package" -j2 --target davuredav davuredav-batch
cd "$root/build-package"
cpack -G DEB
ls "$root"/build-package/davuredav_*.deb
