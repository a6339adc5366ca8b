# Sourced by the build scripts: where the compiler cache keeps its files and how it hashes them,
# unless the caller set these already. Outside the checkout, so that a new clone on this machine
# reuses it; paths below the checkout are hashed relative to it, so clones at other paths share
# hits. Only the cache lives in HOME; the tests never touch it.
tez_repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/tez-ccache}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$tez_repo}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
# One CI run (the build, the sanitizer build and the fuzz build) fits, with room for a second.
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-10G}
unset tez_repo
