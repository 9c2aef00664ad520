#!/bin/sh
# Installs the Debian 12 packages that building and testing Taxaro need, and those given as
# arguments (the sanitizer and fuzzing builds' runtimes).
# Quiet and quick when everything is already there; needs root (or sudo) otherwise.
set -eu

packages="build-essential clang-16 cmake ninja-build ccache lld pkg-config unzip
qt6-base-dev libxcb1-dev qtkeychain-qt6-dev libgtest-dev libgmock-dev libbenchmark-dev libboost-regex-dev libxml2-utils
ca-certificates libcurl4-openssl-dev libssl-dev libzip-dev libxml2-dev libxmlsec1-dev libsqlite3-dev openssl fonts-liberation2 fonts-crosextra-carlito
fonts-dejavu-core fonts-noto-core fonts-urw-base35 fonts-cantarell libhunspell-dev hunspell-cs poppler-utils
qt6-translations-l10n libsane-dev libsane1 qt6-image-formats-plugins libqt6svg6 adwaita-icon-theme
libpoppler-qt6-dev libfreexl-dev qt6-webengine-dev libqt6webenginecore6-bin
libheif-dev openssh-server xvfb libxcb1-dev $*"

missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
echo "Installing:$missing"
$sudo apt-get update -qq
# The SFTP tests start their own sshd from a temporary folder; the package's daemon is neither
# started now nor at boot.
policy=""
case " $missing " in
*" openssh-server "*)
  if [ ! -e /usr/sbin/policy-rc.d ]; then
    policy=/usr/sbin/policy-rc.d
    trap '$sudo rm -f "$policy"' EXIT
    printf '#!/bin/sh\nexit 101\n' | $sudo tee "$policy" >/dev/null
    $sudo chmod 755 "$policy"
  fi ;;
esac
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing >/dev/null
if [ -n "$policy" ]; then
  $sudo rm -f "$policy"
  if command -v systemctl >/dev/null 2>&1; then
    $sudo systemctl disable --now ssh.service ssh.socket >/dev/null 2>&1 || true
  fi
fi
