#!/bin/sh
# Builds Taxaro and runs every test (./test.sh) in a minimal Debian 12 root made by debootstrap,
# as on a newly installed machine: a package that scripts/install-deps.sh forgets fails here.
#
#   scripts/fresh-root.sh [folder]
#
# The root is made in the folder (default: a new one under /var/tmp) unless it already holds one,
# and is kept for the next run. The sources are the checkout's tracked and new files, copied anew
# each run; build/ inside the root is kept. Needs root and debootstrap. CMAKE_BUILD_PARALLEL_LEVEL
# and CTEST_PARALLEL_LEVEL (default 4 each) set the jobs of the build and of the tests.
set -eu
source=$(cd "$(dirname "$0")/.." && pwd)
root=${1:-$(mktemp -d /var/tmp/taxaro-root.XXXXXX)}
root=$(cd "$root" && pwd)
# A root is open to every user, as / is (mktemp makes its folder 0700): the tests' sshd runs as
# nobody, who must reach its folder in the root's /tmp.
chmod 0755 "$root"
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

mounted=""
unmount_all() {
  for point in $mounted; do umount "$point" || umount -l "$point" || true; done
  mounted=""
}
trap unmount_all EXIT
trap 'exit 130' INT TERM

if [ ! -x "$root/usr/bin/apt-get" ]; then
  debootstrap --variant=minbase bookworm "$root" "$mirror"
fi

# debootstrap makes the root's own device nodes; the host's /dev is never bound into it.
for point in proc sys dev/pts dev/shm; do mkdir -p "$root/$point"; done
mount -t proc proc "$root/proc" && mounted="$root/proc $mounted"
mount -t sysfs sysfs "$root/sys" && mounted="$root/sys $mounted"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts" && mounted="$root/dev/pts $mounted"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm" && mounted="$root/dev/shm $mounted"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"

mkdir -p "$root/src/taxaro"
(cd "$source" && git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf -) |
  tar -xf - -C "$root/src/taxaro"

chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-4}" CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-4}" \
  sh -c 'cd /src/taxaro && ./test.sh'
