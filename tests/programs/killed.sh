# Killed at any moment of play, the game starts again without an error, no further back than it was seen to have come,
# and with nothing of a purchase lost.
# CORDIAL_KILLS sets how often; the run prints how long it took.
source "$(dirname "$0")/../support/programs.sh"

kills=${CORDIAL_KILLS:-12}
[[ $kills =~ ^[0-9]+$ ]] || fail "CORDIAL_KILLS is a count of rounds, not \"$kills\""

# relaunch FOLDER [OPTION...]: plays the commands of standard input on the saves in FOLDER. That takes a second or two
# even under a sanitizer, so a game that has not ended in a minute has hung.
relaunch() {
    local status=0
    timeout 60 "$drive" --data-dir "$@" || status=$?
    ((status != 124)) || echo "the game had not ended after 60 s" >&2
    return "$status"
}

for _ in {1..60}; do printf '%s\n' advance state solve; done >"$scratch/script"

# last FIELD FILE: the field's value in the last state of the answers.
last() {
    { echo 0; grep -o "\"$1\":[0-9]*," "$2" | tr -dc '0-9\n' || true; } | tail -n 1
}

RANDOM=1
for ((round = 1; round <= kills; round++)); do
    "$drive" --data-dir "$scratch/saves" "$scratch/script" >"$scratch/before" 2>/dev/null &
    sleep "0.$((RANDOM % 900 + 100))"
    { kill -9 $! && wait $!; } 2>/dev/null || true

    printf '%s\n' advance state | relaunch "$scratch/saves" >"$scratch/after" 2>"$scratch/log" &&
        [ "$(last errors "$scratch/after")" = 0 ] || fail "round $round: a bad start"$'\n'"$(cat "$scratch/after" "$scratch/log")"
    for field in level coins; do
        (($(last $field "$scratch/after") >= $(last $field "$scratch/before"))) || fail "round $round lost $field"
    done
done

# Killed while it buys skins: a skin costs 500 coins and nothing else here earns or spends, so the coins that are gone
# are always those of the skins that are owned. Once all are owned, the shop opens anew.
{
    printf '%s\n' advance 'press Skins' 'wait 1'
    for _ in {1..8}; do printf '%s\n' 'press Buy' 'wait 0.3'; done
} >"$scratch/shopping"
locked=8
for ((round = 1; round <= kills; round++)); do
    if ((locked == 0)) || [ ! -d "$scratch/shop" ]; then
        rm -rf "$scratch/shop"
        printf '%s\n' advance | relaunch "$scratch/shop" --level 10 --coins 5000 >/dev/null 2>"$scratch/log" ||
            fail "shopping round $round: the shop did not open"$'\n'"$(cat "$scratch/log")"
    fi
    "$drive" --data-dir "$scratch/shop" "$scratch/shopping" >/dev/null 2>&1 &
    # The driver starts in about a tenth of a second, and then buys all in about as long again.
    sleep "0.$(printf %03d $((RANDOM % 200 + 60)))"
    { kill -9 $! && wait $!; } 2>/dev/null || true

    printf '%s\n' advance 'press Skins' 'wait 1' state | relaunch "$scratch/shop" >"$scratch/after" 2>"$scratch/log" ||
        fail "shopping round $round: a bad start"$'\n'"$(cat "$scratch/log")"
    state=$(tail -n 1 "$scratch/after")
    locked=$(grep -o '"texts":\[[^]]*\]' <<<"$state" | { grep -o '"?"' || true; } | wc -l)
    coins=$(grep -o '"coins":[0-9]*' <<<"$state" | tr -dc '0-9')
    ((coins + 500 * (8 - locked) == 5000)) || fail "shopping round $round: $coins coins with $locked plugs locked"
done
echo "killed $kills times in play and $kills times shopping, in $SECONDS s"
