#!/bin/sh
# Writes fsrs_vectors.json, the schedule vectors that tst_fsrs reads, with ts-fsrs from the npm
# registry under Debian 12's own nodejs. Run it again from the repository root:
#
#     tests/deck/make_fsrs_vectors.sh
#
# Debian's nodejs and the libraries it loads at start-up from /usr/share/nodejs are unpacked into
# a temporary folder, never installed, so the machine's own node is neither used nor replaced:
# node runs with LD_LIBRARY_PATH for its libnode, in a mount namespace of its own (unshare, no
# root needed) where the unpacked usr/share stands at /usr/share. Needs apt-get and npm, only
# for downloading. The vectors depend only on the pinned versions and make_fsrs_vectors.mjs.
set -eu

NODEJS_VERSION=18.20.4+dfsg-1~deb12u3
ACORN_VERSION=8.8.1+ds+~cs25.17.7-2
LEXER_VERSION=1.2.2+dfsg-5
UNDICI_VERSION=5.15.0+dfsg1+~cs20.10.9.3-1+deb12u4
TS_FSRS_VERSION=5.2.3

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$work"
apt-get download "nodejs=$NODEJS_VERSION" "libnode108=$NODEJS_VERSION" \
    "node-acorn=$ACORN_VERSION" "node-cjs-module-lexer=$LEXER_VERSION" \
    "node-undici=$UNDICI_VERSION" >/dev/null 2>&1
mkdir root
for package in ./*.deb; do
    dpkg-deb -x "$package" root
done
npm pack --silent "ts-fsrs@$TS_FSRS_VERSION" >/dev/null
mkdir -p node_modules/ts-fsrs
tar xzf "ts-fsrs-$TS_FSRS_VERSION.tgz" -C node_modules/ts-fsrs --strip-components=1
cp "$here/make_fsrs_vectors.mjs" .

export LD_LIBRARY_PATH="$work/root/usr/lib/x86_64-linux-gnu" TS_FSRS_VERSION work
unshare --map-root-user --mount sh -c \
    'mount --bind "$work/root/usr/share" /usr/share &&
     exec "$work/root/usr/bin/node" make_fsrs_vectors.mjs "$TS_FSRS_VERSION"' \
    >"$work/vectors.json"
mv "$work/vectors.json" "$here/fsrs_vectors.json"
