# Sourced: the game and names files that the Windows tests make seasons from.
#   source tests/windows/game_fixtures.sh
# A names file of 1,484 bytes: 40 driver names of 24 bytes, 20 team and 20
# engine names of 13 bytes, zero-filled (the checksums are not looked at).
# Every fourth driver from the first takes the first given name, the others
# the second (with their number after them when NUMBERED is yes).
field() { # TEXT WIDTH
  local text=$1 width=$2
  printf '%s' "$text" | head -c "$width"
  head -c $((width - $(printf '%s' "$text" | head -c "$width" | wc -c))) /dev/zero
}
names_file() { # OUT ODD_DRIVER EVEN_DRIVER FIRST_TEAM NUMBERED
  local number
  {
    for g in $(seq 1 40); do
      number=$g
      [[ $5 == yes ]] || number=
      if ((g % 4 == 1)); then field "$2$number" 24; else field "$3$number" 24; fi
    done
    field "$4" 13
    for t in $(seq 2 20); do field "Team Squad$t" 13; done
    for t in $(seq 1 20); do field "Motor$t" 13; done
    printf '\0\0\0\0'
  } >"$1"
}
# A game of 211,100 seeded bytes with the version text of variant 1.
game_file() {
  head -c 211100 /dev/zero | openssl enc -aes-128-ctr -pass pass:game -nosalt -pbkdf2 2>/dev/null >"$1"
  printf 'Version 1.05' | dd of="$1" bs=1 seek=$((0x33841)) conv=notrunc status=none
}
