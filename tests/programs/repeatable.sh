# Two runs of one script give the same positions and the same picture, and drawing in between changes nothing.
source "$(dirname "$0")/../support/programs.sh"

# run NAME EXTRA_COMMAND
run() {
    printf '%s\n' "wait 0.4" "where Plug" "$2" "wait 0.5" "where Plug" "where Ball" "wait 1" "where Plug" "shot $scratch/$1.png" |
        "$drive" --scene Showcase | grep world >"$scratch/$1"
}

run first "state"
run second "shot $scratch/between.png"
[ "$(sort -u "$scratch/first" | wc -l)" -ge 3 ] || fail "nothing moved"
diff "$scratch/first" "$scratch/second" || fail "the positions differ"
cmp "$scratch/first.png" "$scratch/second.png" || fail "the pictures differ"
