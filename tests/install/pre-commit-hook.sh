#!/bin/sh
# The project's pre-commit hook, as an author's repository of scripts takes it: the commit of a
# clean script goes through, the commit of a script with a slip fails and prints the finding.
# usage: pre-commit-hook.sh TESSARY_CLI_FOLDER HOOKS_FILE
set -eu
PATH=$(cd "$1" && pwd):$PATH
hooks=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export PRE_COMMIT_HOME="$work/cache" HOME="$work" GIT_CONFIG_NOSYSTEM=1
git config --global user.email author@example.org
git config --global user.name Author
git config --global init.defaultBranch main
fail() { echo "FAIL: $*"; exit 1; }

# The hooks, in a repository of their own as the framework fetches them.
git init -q "$work/hooks"
cp "$hooks" "$work/hooks/.pre-commit-hooks.yaml"
git -C "$work/hooks" add .pre-commit-hooks.yaml
git -C "$work/hooks" commit -q -m hooks
rev=$(git -C "$work/hooks" rev-parse HEAD)

git init -q "$work/scripts"
cd "$work/scripts"
printf 'repos:\n- repo: %s\n  rev: %s\n  hooks:\n  - id: tessary-check\n' "$work/hooks" "$rev" \
    >.pre-commit-config.yaml
git add .pre-commit-config.yaml
git commit -q -m "the hooks"
pre-commit install >/dev/null

printf '[1]\r\nBank job, 22, nyc.cmp, 0,\r\n100 1 1 1 1 0\r\n1 (10,10,4) CAR 5 0\r\n-1\r\n'\
'0 CHECK_CAR 1 0 0 -1 0\r\n-1\r\n' >MISSION.INI
git add MISSION.INI
git commit -q -m "a clean script" >said.txt 2>&1 || fail "the clean script's commit failed: $(cat said.txt)"

sed 's/ CAR 5/ CRA 5/' MISSION.INI >slipped && mv slipped MISSION.INI
git add MISSION.INI
if git commit -q -m "a slip" >said.txt 2>&1; then
    fail "the commit of a script with an error went through"
fi
grep -q "MISSION.INI:4:13: error: .* \[unknown-word\]" said.txt ||
    fail "the hook did not print the finding: $(cat said.txt)"
# Another file of the repository is no script: the hook leaves it alone.
printf 'not a script\n' >notes.ini
git add notes.ini && git reset -q MISSION.INI && git checkout -q MISSION.INI
git commit -q -m "notes" >said.txt 2>&1 || fail "a file that is no mission script was checked"
echo "the hook lets a clean script in and keeps a slip out"
