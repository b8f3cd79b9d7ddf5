#!/bin/sh
# The README's own lines for Emacs (eglot), as an author copies them into init.el: read from the
# README, in Debian 12's Emacs 28 with elpa-eglot, they give a mission script its mode, read it
# as Latin-1 and start the language server, whose diagnostics come.
# usage: emacs-readme.sh TESSARY_CLI README
set -eu
cli=$1
readme=$2
. "$(dirname "$0")/readme-client.sh"
readme_block Emacs elisp >"$dir/init.el"
[ -s "$dir/init.el" ] || { echo "FAIL: the README has no Emacs Lisp lines"; exit 1; }
sample_script mission.ini
cat >"$dir/check.el" <<END
(find-file "$dir/mods/mission.ini")
(call-interactively (function eglot)) ; what eglot-ensure does once the command loop runs
(let ((tries 0))
  (while (and (< tries 200) (null (flymake-diagnostics)))
    (accept-process-output nil 0.1)
    (setq tries (1+ tries))))
(let ((said (format "mode %s\ncoding %s\ndiagnostics %s\n" major-mode buffer-file-coding-system
                   (if (flymake-diagnostics) "came" "none"))))
  (with-temp-file "$dir/out.txt" (insert said)))
(kill-emacs 0)
END
(cd "$dir" && HOME=$dir PATH="$dir/bin:$PATH" timeout 60 emacs --batch -l "$dir/init.el" \
    -l "$dir/check.el" >"$dir/emacs.log" 2>&1) || { echo "FAIL: emacs ended badly"; cat "$dir/emacs.log"; exit 1; }
printf 'mode mission-mode\ncoding iso-latin-1-unix\ndiagnostics came\n' >"$dir/expected.txt"
if ! diff -u "$dir/expected.txt" "$dir/out.txt"; then
    echo "FAIL: the README's lines did not give Emacs the script as they say"
    cat "$dir/emacs.log"
    exit 1
fi
echo "emacs-readme: the README's Emacs lines work as written"
