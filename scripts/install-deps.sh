#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing (python3-ezdxf
# lets a test audit a written DXF file; without it that test is skipped).
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libjpeg62-turbo-dev
          fonts-dejavu-core fonts-dejavu-extra
          libgtest-dev libgmock-dev libbenchmark-dev python3-ezdxf "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
