#!/usr/bin/env bash
# Checks that a speech recogniser hears the baked praise clips as the words they say:
#   praise_heard.sh <sound table> <baked assets>
# Every row of the table that is only `say TEXT` is a praise clip. Each is resampled to 16 kHz mono and decoded with
# the recogniser's US English model. A clip counts as heard when the decoded words equal the row's words, compared in
# lower case without punctuation; nothing else is forgiven, so "you're" would not stand for "you are". The plain
# synthetic voice that the clips are made from is misheard twice in eleven, and ours may do no worse.
set -euo pipefail

table=$1
assets=$2
allowed_misses=2

for program in sox pocketsphinx_continuous; do
  command -v $program >/dev/null || { echo "FAILED: $program is missing; scripts/packages test installs it"; exit 1; }
done

words() { tr '[:upper:]' '[:lower:]' <<<"$1" | tr -cs "a-z'" ' ' | xargs; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

names=()
texts=()
while IFS= read -r line; do
  [[ $line =~ ^([^#:,][^:,]*\.mp3)[^:]*:[[:space:]]*say[[:space:]]+([^;]+)$ ]] || continue
  names+=("${BASH_REMATCH[1]}")
  texts+=("$(words "${BASH_REMATCH[2]}")")
done <"$table"
((${#names[@]})) || { echo "FAILED: $table has no row that only says something"; exit 1; }

# The recogniser takes a few seconds to load, so every clip is decoded at once.
decoders=()
for i in "${!names[@]}"; do
  (
    # -R: the dither of the conversion is random otherwise, and a borderline clip may be heard one way or the other.
    sox -R "$assets/${names[i]}" -r 16000 -c 1 -b 16 "$work/$i.wav"
    pocketsphinx_continuous -infile "$work/$i.wav" >"$work/$i.heard" 2>"$work/$i.log"
  ) &
  decoders+=($!)
done
for i in "${!decoders[@]}"; do
  wait "${decoders[i]}" || { echo "FAILED: could not decode ${names[i]}"; cat "$work/$i.log"; exit 1; }
done

misses=0
for i in "${!names[@]}"; do
  heard=$(words "$(cat "$work/$i.heard")")
  if [[ $heard == "${texts[i]}" ]]; then
    echo "heard      ${names[i]}: $heard"
  else
    echo "misheard   ${names[i]}: \"$heard\" for \"${texts[i]}\""
    misses=$((misses + 1))
  fi
done
echo "$((${#names[@]} - misses)) of ${#names[@]} heard"
((misses <= allowed_misses)) || { echo "FAILED: more than $allowed_misses clips misheard"; exit 1; }
