#!/bin/sh
# Runs the program under address-space limits from far too small to enough
# for text charts, each graphics format and the chart file. Whatever the
# limit, a run ends with status 0 having made its file, or with status 1 and
# a memory message; never with an abort, a signal or another status. Below
# some limit the program cannot be loaded at all: the loader fails to map a
# library (status 127 with its own message), or at the smallest limits the
# kernel's exec runs out of memory past its point of return and ends the
# process with a segmentation fault (status 139; only this script's shell
# says so). Such a failure counts only while no smaller limit has let the
# program run, since what loading needs does not shrink as the limit grows.
# Usage: memory_limits.sh PROGRAM
program=$1
folder=$(mktemp -d) || exit 1
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1

chart="-qa 6 15 1990 10:05 6 100W 40N -YQ 0"
failures=0

# The output file ("-" for none), then the switches of the run.
check() {
  out=$1
  shift
  kib=2000
  started=0
  while [ "$kib" -le 16000 ]; do
    rm -f ./*
    # Only the program runs under the limit, with an empty environment.
    env -i /bin/sh -c 'ulimit -v "$1" || exit 99; shift; exec "$@"' sh "$kib" "$program" $chart "$@" \
      >/dev/null 2>err.txt </dev/null
    status=$?
    case $status in
      0)
        if grep -q 'Not enough memory' err.txt || { [ "$out" != - ] && [ ! -s "$out" ]; }; then
          echo "limit $kib KiB, $*: status 0 without the file:" >&2
          cat err.txt >&2
          failures=1
        fi
        ;;
      1)
        if ! grep -q -e 'Not enough memory' -e 'The bitmap must be generated in multiple stages.' \
             -e 'Attempting to get maximum memory for metafile.' err.txt; then
          echo "limit $kib KiB, $*: status 1 without a memory message:" >&2
          cat err.txt >&2
          failures=1
        fi
        ;;
      127 | 139)
        if [ "$started" -eq 1 ] ||
           { [ "$status" -eq 127 ] &&
             ! grep -q -e 'error while loading shared libraries' -e 'cannot allocate TLS' err.txt; } ||
           { [ "$status" -eq 139 ] && grep -q -v 'Segmentation fault' err.txt; }; then
          echo "limit $kib KiB, $*: status $status:" >&2
          cat err.txt >&2
          failures=1
        fi
        ;;
      *)
        echo "limit $kib KiB, $*: status $status:" >&2
        cat err.txt >&2
        failures=1
        ;;
    esac
    case $status in 0 | 1) started=1 ;; esac
    kib=$((kib + 73))
  done
  # The last limit is enough for every one of these runs.
  if [ "$status" -ne 0 ]; then
    echo "$*: not made under the largest limit" >&2
    failures=1
  fi
}

check - -g -a -m -L
check c.kv -o c.kv
check w.xbm -X -Xo w.xbm
check w.txt -X -XbA -Xo w.txt
check w.bmp -X -XbB -Xw 2730 -Xo w.bmp
check w.wmf -X -XM -Xo w.wmf
check w.eps -X -Xp -Xo w.eps
exit $failures
