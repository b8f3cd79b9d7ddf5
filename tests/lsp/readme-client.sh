# Sourced by the tests that run the README's lines for a client, after they set cli and readme:
# a scratch folder with tessary-cli in bin/ and a mods/ folder for the script.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/bin" "$dir/mods"
ln -s "$cli" "$dir/bin/tessary-cli"

# readme_block CLIENT LANGUAGE: the first LANGUAGE block of the README's list item for CLIENT,
# without the item's indent.
readme_block() {
    awk -v item="- $1 " -v fence="  \`\`\`$2" '
        index($0, item) == 1 { inside = 1 }
        inside && index($0, fence) == 1 { copy = 1; next }
        copy && /^  ```/ { exit }
        copy { sub(/^  /, ""); print }' "$readme"
}

# sample_script NAME: a one-section script in mods/ whose trigger names no line, so the server
# has a diagnostic to send.
sample_script() {
    printf '[1]\nT\n100 1 1 1 1 0\n-1\n10 check_car 0 0 0 -1 0\n-1\n' >"$dir/mods/$1"
}
