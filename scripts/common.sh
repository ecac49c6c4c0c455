# Shared by ./play, ./check and benchmarks/run. Expects $root to be the project's folder.

# install_packages [all]: installs what is missing of packages.txt; without "all", only what playing needs.
install_packages() {
    local last='/^\[check\]/' wanted missing sudo=
    [ "${1:-}" = all ] && last='$'
    wanted=$(sed -n "1,$last p" "$root/packages.txt" | grep '^[a-z]' | sort)
    missing=$(comm -23 <(echo "$wanted") <(dpkg-query -Wf '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
        sed -n 's/^installed //p' | sort))
    [ -n "$missing" ] || return 0

    echo "Installing:" $missing >&2
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get update -qq >&2
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >&2

    # What was configured without these packages has to look for them again.
    rm -f "$root"/build/*/build.ninja
}

# build PRESET TARGET...
build() {
    local preset=$1
    shift
    [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
    ninja -C "$root/build/$preset" "$@" >&2
}
