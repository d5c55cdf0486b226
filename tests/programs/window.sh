# A new player clears the first stage with the mouse, in a real window, and the level is saved.
source "$(dirname "$0")/../support/programs.sh"

# The driver only says where things are on a screen of this size.
height=960
states=$(printf '%s\n' "wait 1" state advance "wait 1" state | "$drive" --size "540x$height" 2>/dev/null | grep '"tick"')

# point PATTERN: the window's x and y of the first pair of numbers after the pattern.
point() {
    local pattern=$1'\[([0-9]+)[0-9.]*,([0-9]+)'
    [[ $states =~ $pattern ]] || fail "the driver's state has no $1"
    echo "${BASH_REMATCH[1]} $((height - BASH_REMATCH[2]))"
}
accept=$(point '"name":"Accept","at":')
plug=$(point '"plugs":\[\{"at":')
aim=$(point '"aim":')

Xvfb -displayfd 3 -screen 0 800x1100x24 3>"$scratch/display" 2>/dev/null &
until [ -s "$scratch/display" ]; do
    kill -0 $! || fail "Xvfb did not start"
    sleep 0.1
done
export DISPLAY=:$(cat "$scratch/display") SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null

"$cordial" --data-dir "$scratch/saves" --size "540x$height" --locale en-US 2>"$scratch/log" &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Cordial$')

is_cleared() {
    grep -qs '"CurrentLevel": 2' "$scratch/saves/Preferences.json"
}

# The game may be slow to come up on a busy machine, so the gesture is repeated, more slowly each time.
for pause in 1 1 2 2 3 4 6 8 10; do
    xdotool mousemove --window "$window" $accept click 1 sleep "$pause" \
        mousemove --window "$window" $plug mousedown 1 sleep 0.3 \
        mousemove --window "$window" $aim sleep "$pause" mouseup 1 sleep "$pause" sleep 1
    is_cleared && break
done
is_cleared || fail "the first stage was not cleared"$'\n'"$(cat "$scratch/log")"

kill "$game"
wait "$game" || fail "the game did not quit cleanly"$'\n'"$(cat "$scratch/log")"
! grep '^\[error\]' "$scratch/log" || fail "errors were logged"
