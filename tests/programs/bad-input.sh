# Whatever is wrong ends a program with one clear error and a plain failure status, never with a crash.
source "$(dirname "$0")/../support/programs.sh"

# refuses MESSAGE COMMAND...
refuses() {
    local message=$1 status=0
    shift
    timeout 120 "$@" </dev/null >/dev/null 2>"$scratch/log" || status=$?
    [[ $status == [12] ]] || fail "status $status from: $*"
    [ "$(grep -c '^\[error\]' "$scratch/log")" = 1 ] && grep -qF -- "$message" "$scratch/log" ||
        fail "expected one error with '$message' from: $*"$'\n'"$(cat "$scratch/log")"
}

cp -r "$assets" "$scratch/assets"
echo '{"children": [{"name": "Lamp", "Camera": {"zoom": 2}}]}' >"$scratch/assets/Scenes/Typo.json"
printf '{\n"children": [' >"$scratch/assets/Scenes/Cut.json"

refuses "--fly" "$cordial" --fly
refuses "--size" "$drive" --size 540
refuses "--now" "$drive" --now 2030-02-30T12:00:00
refuses "--sync-delay" "$drive" --sync-delay -20
refuses "Scenes/Nowhere.json" "$drive" --scene Nowhere
refuses "Scenes/Typo.json: Typo/Lamp: Camera: zoom: unknown field" "$drive" --assets "$scratch/assets" --scene Typo
refuses "Scenes/Cut.json: parse error at line 2" "$drive" --assets "$scratch/assets" --scene Cut
refuses "cannot open a display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$scratch" \
    "$cordial" --data-dir "$scratch"

# A script stops at its first failure; standard input goes on.
printf 'wait 0.1 # a comment\n\nfly\nwait 0.1\n' >"$scratch/script"
"$drive" --scene Showcase "$scratch/script" >"$scratch/answers" && fail "a failed script reported success"
[ "$(wc -l <"$scratch/answers")" = 2 ] || fail "the script went on after its failure"
"$drive" --scene Showcase <"$scratch/script" >"$scratch/answers" && fail "failed input reported success"
[ "$(wc -l <"$scratch/answers")" = 3 ] || fail "standard input stopped at a failure"
