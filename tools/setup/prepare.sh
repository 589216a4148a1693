# Sourced by ./play and ./test, from the project's root.

# Installs whatever tools/setup/packages.txt lists and this machine lacks.
install_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' tools/setup/packages.txt); do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Some packages are missing. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    install_packages
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset"
    cmake --build "$folder" --target "${@:-all}"
}
