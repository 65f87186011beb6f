# Sourced by the other scripts: the Debian packages that each job needs, and the steps they share.
# shellcheck shell=bash disable=SC2034

libraries=(qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev libxcb1-dev libcurl4-openssl-dev)
test_libraries=(libgtest-dev libgmock-dev)

build_packages=(g++ cmake ninja-build gettext fonts-dejavu-core fonts-wqy-microhei
  qt6-translations-l10n "${libraries[@]}")
test_packages=(xvfb xauth openbox xdotool x11-utils imagemagick trayer "${test_libraries[@]}")
arm_packages=(g++-arm-linux-gnueabihf qemu-user)
arm_libraries=(libstdc++-12-dev "${libraries[@]}" "${test_libraries[@]}")
fuzz_packages=(clang-19 libclang-rt-19-dev llvm-19)

# Installs those of the named packages that are missing.
install_packages() {
  local package missing=() as_root=()
  if ! command -v dpkg-query >/dev/null; then
    echo "This is no Debian system; make sure that it has the equivalents of: $*" >&2
    return
  fi
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Builds one target of the release build. Call it from the top of the project.
build_target() {
  [[ -f build/build.ninja ]] || cmake --preset release -DBUILD_TESTING=OFF >&2
  cmake --build --preset release --target "$1" >&2
}
