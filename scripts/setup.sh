# What ./play, ./check and ./bench share. Progress goes to the standard error, so that the standard
# output is left to the program that they run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf '%s\n' "$@" >&2; }

fail() {
  say "$@"
  exit 1
}

# listed_packages play|check
listed_packages() {
  local last='$'
  [[ $1 == play ]] && last='/^\[check\]/'
  sed -n "1,${last}p" "$root/packages.txt" | grep '^[a-z0-9]'
}

missing_packages() {
  local wanted
  mapfile -t wanted < <(listed_packages "$1")
  comm -23 <(printf '%s\n' "${wanted[@]}" | sort) \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null |
      sed -n 's/^installed //p' | sort -u)
}

is_debian_12() {
  grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release
}

# install_packages play|check
install_packages() {
  local missing as_root=()
  mapfile -t missing < <(missing_packages "$1")
  ((${#missing[@]})) || return 0

  if ! is_debian_12; then
    [[ ${SIXBANNERS_OWN_PACKAGES:-} ]] && return 0
    fail "Six Banners needs these Debian 12 packages, or what your system has in their place:" \
      "  ${missing[*]}" "Install them, then run this again with SIXBANNERS_OWN_PACKAGES=1."
  fi
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "As root, run:  apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  say "Installing the missing packages: ${missing[*]}"
  "${as_root[@]}" apt-get update >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}" >&2
}

# build PRESET TARGET...
build() {
  local preset=$1 folder=$root/build/$1
  shift
  # The test programs join a build only if it was configured after their packages were installed.
  if ! grep -qs "^build ${*: -1}:" "$folder/build.ninja"; then
    cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
  fi
  cmake --build "$folder" --target "$@" >&2
}
