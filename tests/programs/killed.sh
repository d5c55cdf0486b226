# Killed at any moment of play, the game starts again without an error, no further back than it was seen to have come.
# CORDIAL_KILLS sets how often.
source "$(dirname "$0")/../support/programs.sh"

for _ in {1..60}; do printf '%s\n' advance state solve; done >"$scratch/script"

# last FIELD FILE: the field's value in the last state of the answers.
last() {
    { echo 0; grep -o "\"$1\":[0-9]*," "$2" | tr -dc '0-9\n' || true; } | tail -n 1
}

RANDOM=1
for ((round = 1; round <= ${CORDIAL_KILLS:-12}; round++)); do
    "$drive" --data-dir "$scratch/saves" "$scratch/script" >"$scratch/before" 2>/dev/null &
    sleep "0.$((RANDOM % 900 + 100))"
    { kill -9 $! && wait $!; } 2>/dev/null || true

    printf '%s\n' advance state | "$drive" --data-dir "$scratch/saves" >"$scratch/after" 2>"$scratch/log" &&
        [ "$(last errors "$scratch/after")" = 0 ] || fail "round $round: a bad start"$'\n'"$(cat "$scratch/after" "$scratch/log")"
    for field in level coins; do
        (($(last $field "$scratch/after") >= $(last $field "$scratch/before"))) || fail "round $round lost $field"
    done
done
