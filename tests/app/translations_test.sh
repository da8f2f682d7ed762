#!/bin/bash
# Fails when a translation is not complete: lupdate reads the sources into a copy of each
# translations/*.ts, which must then hold no unfinished, vanished or obsolete entry and be the
# file as committed; every translation keeps its text's placeholders (%1, %2, ...) and has a
# shortcut letter (&) where its text has one; and each translated help file has the anchors and
# links of the English one. Usage: translations_test.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
for ts in "$source_dir"/translations/*.ts; do
    name=$(basename "$ts")
    cp "$ts" "$work/$name"
    "$lupdate" -silent -locations none "$source_dir/src" -ts "$work/$name" >/dev/null
    python3 - "$work/$name" "$name" <<'PYTHON' || failed=1
import re, sys, xml.etree.ElementTree as ET
path, name = sys.argv[1], sys.argv[2]
bad = []
for context in ET.parse(path).getroot().iter('context'):
    where = context.findtext('name')
    for message in context.iter('message'):
        source = message.findtext('source') or ''
        translation = message.find('translation')
        state = translation.get('type')
        text = translation.text or ''
        if state in ('unfinished', 'vanished', 'obsolete') or not text:
            bad.append('%s %s: "%s"' % (state or 'empty', where, source))
            continue
        if sorted(re.findall(r'%\d', source)) != sorted(re.findall(r'%\d', text)):
            bad.append('placeholders differ in %s: "%s" / "%s"' % (where, source, text))
        shortcut = lambda t: len(re.findall(r'&(?!&)', t.replace('&&', '')))
        if shortcut(source) != shortcut(text):
            bad.append('shortcut letter differs in %s: "%s" / "%s"' % (where, source, text))
for line in bad:
    print('%s: %s' % (name, line))
sys.exit(1 if bad else 0)
PYTHON
    if ! cmp -s "$ts" "$work/$name"; then
        echo "$name is not as lupdate writes it for the sources:" \
            "cmake --build build --target update_translations" >&2
        diff "$ts" "$work/$name" | head -20 >&2 || true
        failed=1
    fi
done
anchors() { grep -o -E '(name|href)="[^"]*"' "$1" | sort; }
for help in "$source_dir"/resources/help/zugpost_*.hlp; do
    if ! diff <(anchors "$source_dir/resources/help/zugpost.hlp") <(anchors "$help") >&2; then
        echo "$(basename "$help") has other anchors or links than zugpost.hlp" >&2
        failed=1
    fi
done
exit $failed
