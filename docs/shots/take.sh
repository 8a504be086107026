#!/usr/bin/env bash
# Takes the README's screenshots with the drive tool, into docs/ or the folder given:
#   docs/shots/take.sh [OUT]
# SEED picks the run (default 3); WAIT is how many seconds into the round its picture is taken
# (default 14).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=$(mkdir -p "${1:-$root/docs}" && cd "${1:-$root/docs}" && pwd)
logs=$(mktemp -d "${TMPDIR:-/tmp}/kraakel-shots.XXXXXX")
for shot in menu shop round; do
    sed -e "s|@OUT@|$out|g" -e "s|@WAIT@|${WAIT:-14}|g" "$root/docs/shots/$shot.drive" |
        timeout 300 "$root/build/drive" --draw --seed "${SEED:-3}" - >"$logs/$shot.jsonl"
done
# The drive tool writes quick PNGs; deflating them again at the best level keeps the pictures
# as they are and about a quarter smaller.
python3 - "$out"/{menu,shop,round}.png <<'PY'
import struct, sys, zlib
for path in sys.argv[1:]:
    data = open(path, "rb").read()
    chunks, pixels, pos = [], b"", 8
    while pos < len(data):
        (size,) = struct.unpack(">I", data[pos : pos + 4])
        kind, body = data[pos + 4 : pos + 8], data[pos + 8 : pos + 8 + size]
        pos += 12 + size
        if kind == b"IDAT":
            if not pixels:
                chunks.append((kind, None))
            pixels += body
        else:
            chunks.append((kind, body))
    packed = zlib.compress(zlib.decompress(pixels), 9)
    out = data[:8]
    for kind, body in chunks:
        body = packed if body is None else body
        out += struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    open(path, "wb").write(out)
PY
echo "Pictures in $out; the runs' output in $logs"
