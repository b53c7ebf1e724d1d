#!/bin/sh
# Installs the Debian packages the build needs, when any is missing. With "windows", also those of
# the Windows cross-build and its checks under Wine.
set -e
packages="cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev"
if [ "$1" = windows ]; then
    packages="$packages mingw-w64 wine64 python3"
fi
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "installing:$missing"
    if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q $missing
fi
