#!/usr/bin/env bash
# The build refuses a header of a layer above: a copy of the sources is
# configured, one include at a time is planted where a layer must not have it,
# and building that layer must stop with a message naming the file and the
# rule. Without a planted include the same builds pass the check.
#   layer_check.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/src"
for entry in "$source_dir"/*; do
  case "$(basename "$entry")" in
    build* | fuzz) ;;
    *) cp -r "$entry" "$work/src/" ;;
  esac
done
cmake -S "$work/src" -B "$work/build" -G Ninja -DLORQA_BUILD_BENCH=OFF >"$work/configure.log" 2>&1 \
  || { cat "$work/configure.log"; exit 1; }

fail() { echo "FAIL: $*" >&2; exit 1; }

# Rows: the file planted into, the include, the layer's check target.
plants=(
  "src/declaration/calculation.cpp|windows/platform.h|lorqa_core_layer"
  "src/wizard/wizard_rules.cpp|wizard/ui/form_kreator.h|lorqa_core_layer"
  "src/printing/page_renderer.cpp|app/main_window.h|lorqa_printing_layer"
  "src/windows/command.cpp|app/main_window.h|lorqa_window_base_layer"
  "src/cli/check_command.cpp|windows/platform.h|lorqa-cli_layer"
  "src/declaration/calculation.cpp|<app/form_pages.h>|lorqa_core_layer"
)

targets=()
for row in "${plants[@]}"; do targets+=("${row##*|}"); done
cmake --build "$work/build" --target "${targets[@]}" >"$work/clean.log" 2>&1 \
  || { cat "$work/clean.log"; fail "the layers' check refuses the sources as they are"; }

for row in "${plants[@]}"; do
  IFS='|' read -r file header target <<<"$row"
  cp "$work/src/$file" "$work/saved"
  # A header in angle brackets is one of ours all the same.
  case "$header" in
    "<"*) printf '#include %s\n' "$header" >>"$work/src/$file" ;;
    *) printf '#include "%s"\n' "$header" >>"$work/src/$file" ;;
  esac
  if cmake --build "$work/build" --target "$target" >"$work/planted.log" 2>&1; then
    fail "$file with #include $header builds"
  fi
  name=${header#<}
  name=${name%>}
  grep -q "$file: #include \"$name\": " "$work/planted.log" \
    || { cat "$work/planted.log"; fail "the message does not name $file and the rule"; }
  cp "$work/saved" "$work/src/$file"
  echo "refused: $file including $header"
done

# The plain build stops too, before compiling what uses the planted file.
printf '#include "windows/platform.h"\n' >>"$work/src/src/declaration/calculation.cpp"
if cmake --build "$work/build" --parallel 2 >"$work/planted.log" 2>&1; then
  fail "cmake --build passes with the core including windows/platform.h"
fi
grep -q 'src/declaration/calculation.cpp: #include "windows/platform.h": the core' "$work/planted.log" \
  || { cat "$work/planted.log"; fail "cmake --build does not name the file and the rule"; }
! grep -q 'Building CXX object src/CMakeFiles/lorqa_core.dir/declaration/calculation.cpp' "$work/planted.log" \
  || fail "the planted file was compiled before the check"
echo "cmake --build stops"
