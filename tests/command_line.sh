#!/bin/bash
# The program's command line as a player or a script meets it: --help and --version print
# and exit, with or without a display, in the language asked for or the desktop's; an unknown
# option, a second file or a language the game does not speak prints the usage and exits with
# status 2; none of it touches the settings.
#   command_line.sh BINARY VERSION
set -uo pipefail
binary=$1 version=$2

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Runs the program with a time limit; sets out, err and status.
run() {
    out=$(timeout 30 "$binary" "$@" 2>"$home/err")
    status=$?
    err=$(<"$home/err")
}

# Where no window system is at hand: no display, and Qt not told to do without one.
run_without_display() {
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 30 "$binary" "$@" 2>"$home/err")
    status=$?
    err=$(<"$home/err")
}

expect_help() {
    local how=$1
    [[ $status == 0 ]] || fail "$how: exit status $status"
    grep -q "rilmavos \[" <<<"$out" || fail "$how: no usage line in: $out"
    grep -q -- "--version" <<<"$out" || fail "$how: the options are not listed"
    grep -q "tiedosto.rmv" <<<"$out" || fail "$how: the save file is not described"
    [[ -z $err ]] || fail "$how: wrote to standard error: $err"
}

for option in --help -h; do
    run "$option"
    expect_help "$option"
    run_without_display "$option"
    expect_help "$option without a display"
done

for option in --version -v; do
    for runner in run run_without_display; do
        "$runner" "$option"
        [[ $status == 0 ]] || fail "$option ($runner): exit status $status"
        [[ $out == "Rilmavos $version" ]] || fail "$option ($runner) printed: $out"
    done
done

expect_refusal() {
    local how=$1 reason=$2
    [[ $status == 2 ]] || fail "$how: exit status $status, not 2"
    [[ -z $out ]] || fail "$how: wrote to standard output: $out"
    grep -q "$reason" <<<"$err" || fail "$how: no reason in: $err"
    grep -q "rilmavos \[" <<<"$err" || fail "$how: no usage in: $err"
}

run --no-such-option
expect_refusal "an unknown option" "no-such-option"
run one.rmv two.rmv
expect_refusal "two save files" "yksi tallennustiedosto"

# The language: asked for on the command line, or the desktop's; a code the game does not
# speak is refused.
run --language en --help
[[ $status == 0 ]] || fail "--language en --help: exit status $status"
grep -q "file.rmv" <<<"$out" || fail "--language en --help is not in English: $out"
out=$(env LANG=en_GB.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= timeout 30 "$binary" --help 2>/dev/null)
grep -q "file.rmv" <<<"$out" || fail "--help on an English desktop is not in English: $out"
out=$(env LANG=en_GB.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= timeout 30 "$binary" --language=fi --help 2>/dev/null)
grep -q "tiedosto.rmv" <<<"$out" || fail "--language=fi on an English desktop is not in Finnish: $out"
run --language sv
expect_refusal "a language the game does not speak" '"sv"'

[[ ! -e $XDG_CONFIG_HOME ]] || fail "the settings folder was made"
[[ $failures == 0 ]] && echo "the command line answers as it should"
[[ $failures == 0 ]]
