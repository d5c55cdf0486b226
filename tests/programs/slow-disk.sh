# On a disk whose every sync waits, the game keeps what it saved, and `frames` draws every tick and counts the syncs
# that a moment caused: a first touch saves, and play in between saves nothing.
source "$(dirname "$0")/../support/programs.sh"

printf '%s\n' advance 'wait 10' 'frames drag 0 0' 'frames wait 1' 'drag 1 1' 'wait 3' state |
    "$drive" --data-dir "$scratch/saves" --sync-delay 5 --stage 002-two-phones >"$scratch/answers" 2>"$scratch/log" ||
    fail "a bad run"$'\n'"$(cat "$scratch/answers" "$scratch/log")"
touch=$(sed -n 3p "$scratch/answers")
play=$(sed -n 4p "$scratch/answers")
grep -q '"syncs":[1-9]' <<<"$touch" || fail "the first touch saved nothing: $touch"
grep -q '"frames":60,.*"syncs":0}' <<<"$play" || fail "a second of play is not 60 frames without a sync: $play"
grep -q '"level":2,' <(tail -n 1 "$scratch/answers") || fail "the stage was not cleared"

# Without the delay, the saves go on from where they were.
printf '%s\n' advance state | "$drive" --data-dir "$scratch/saves" | tail -n 1 | grep -q '"level":2,' ||
    fail "the cleared stage was not kept"
