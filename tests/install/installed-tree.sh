#!/bin/sh
# cmake --install lays out a desktop program: every file in its place, each accepted by its
# validator, and the installed programs run. Usage: installed-tree.sh BUILD-FOLDER VERSION
set -u
build=$1
version=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || exit 1
cd "$prefix" || exit 1
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

id=org.tessary.Tessary
for file in bin/tessary bin/tessary-cli \
    share/applications/$id.desktop share/mime/packages/$id.xml share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg \
    share/man/man1/tessary.1.gz share/man/man1/tessary-cli.1.gz share/man/man7/tessary-rules.7.gz \
    share/bash-completion/completions/tessary-cli \
    share/doc/tessary/README.md share/doc/tessary/LICENSE share/doc/tessary/copyright \
    share/doc/tessary/changelog.gz \
    share/vim/vimfiles/syntax/gta-mission.vim share/vim/vimfiles/ftdetect/gta-mission.vim \
    share/vim/vimfiles/ftplugin/gta-mission.vim share/nvim/site/syntax/gta-mission.vim \
    share/nvim/site/ftdetect/gta-mission.vim share/nvim/site/ftplugin/gta-mission.vim \
    share/org.kde.syntax-highlighting/syntax/gta-mission.xml \
    "share/doc/tessary/notepad++/GTA Mission.xml"; do
    [ -s "$file" ] || fail "$file is not installed"
done
for size in 16 22 24 32 48 64 128 256; do
    icon=share/icons/hicolor/${size}x$size/apps/$id.png
    file "$icon" | grep -q "PNG image data, $size x $size" || fail "$icon is not a $size pixel PNG"
done

# Validators: hints and pedantic remarks are allowed, errors and warnings are not.
desktop-file-validate share/applications/$id.desktop >validate.txt 2>&1 || fail "desktop entry"
grep -E "error|warning" validate.txt && fail "the desktop entry has errors or warnings"
appstreamcli validate --no-net share/metainfo/$id.metainfo.xml >validate.txt 2>&1 ||
    fail "metainfo: $(cat validate.txt)"
grep -E "^[EW]:" validate.txt && fail "the metainfo has errors or warnings"
xmllint --noout share/mime/packages/$id.xml || fail "the MIME package is not well-formed XML"

# The MIME type takes the file name in any letter case (the database's globs are
# case-insensitive unless marked "cs").
update-mime-database share/mime 2>/dev/null || fail "update-mime-database"
grep -qx "80:text/x-gta-mission:mission.ini" share/mime/globs2 ||
    fail "mission.ini is not a case-insensitive glob: $(grep mission share/mime/globs2)"

# The manual pages render without a warning; tessary-cli's names every command and gives each
# its exit statuses, the rules' page every rule.
for page in man1/tessary man1/tessary-cli man7/tessary-rules; do
    MANWIDTH=80 man --warnings -l share/man/$page.[17].gz >${page#*/}.txt 2>man-errors.txt ||
        fail "man -l $page"
    [ -s man-errors.txt ] && fail "man $page: $(cat man-errors.txt)"
    grep -q "^NAME" ${page#*/}.txt || fail "man $page renders no NAME section"
done
for rule in $(bin/tessary-cli check --list-rules | cut -d' ' -f1); do
    grep -qE "^       $rule \(" tessary-rules.txt || fail "man tessary-rules lacks $rule"
done
commands=$(bin/tessary-cli --help | sed -n 's/^.*tessary-cli \([a-z][a-z-]*\)\( .*\)\{0,1\}$/\1/p')
[ -n "$commands" ] || fail "no commands in tessary-cli --help"
for command in $commands; do
    grep -qE "^       tessary-cli $command( |$)" tessary-cli.txt || fail "man tessary-cli lacks $command"
done
[ "$(grep -cE "Exit +status: +0" tessary-cli.txt)" -eq "$(echo "$commands" | wc -l)" ] ||
    fail "not every command of man tessary-cli has its exit statuses"

# Both manual pages give the comments file's real name, as the program writes it.
for page in tessary tessary-cli; do
    tr -s ' \n' ' ' <$page.txt | grep -q "mission.ini keeps them in mission.comments" ||
        fail "man $page does not name the comments file mission.comments"
done

# The desktop entry names the window's class (the application's name), for start-up feedback.
grep -qx "StartupWMClass=Tessary" share/applications/org.tessary.Tessary.desktop ||
    fail "the desktop entry's StartupWMClass is not the window's class Tessary"

# The package's change log and the store entry tell each release's changes in the same words.
changes=$(zcat share/doc/tessary/changelog.gz | sed -n 's/^  \* //p' | head -n 1 | cut -c1-40)
[ -n "$changes" ] && grep -qF "<li>$changes" share/metainfo/org.tessary.Tessary.metainfo.xml ||
    fail "the change log's first change \"$changes\" is not in the store entry"
zcat share/doc/tessary/changelog.gz | head -n 1 | grep -qF "tessary ($version)" ||
    fail "the change log's newest entry is not version $version"

[ "$(bin/tessary-cli --version | head -n 1)" = "tessary-cli $version" ] || fail "tessary-cli --version"
bin/tessary --version | grep -qx "Tessary $version" || fail "tessary --version"

[ $failed -eq 0 ] && echo "the installed tree is complete and valid"
exit $failed
