#!/usr/bin/env bash
# Checks which library includes which: every quoted include names its header by path from the
# repository root, and each library may include only the libraries it may use:
#   model/        itself, resources/; of JUCE only juce_core and juce_events
#   resources/    itself
#   link/         itself (not link/page/), model/, resources/; of JUCE only juce_core and juce_events
#   link/page/    itself, link/, model/, widgets/
#   widgets/      itself, model/, resources/
#   effects/      itself, model/, link/, widgets/
#   mixer/        itself, model/, link/, widgets/, effects/
#   routing/ show/  itself, model/, link/, widgets/
#   setup/        itself (not setup/pages/), model/, link/; of JUCE no GUI module
#   setup/pages/  itself, setup/, model/, link/, widgets/
#   app/          every library
# Usage: scripts/check-layout.sh [root]   (default: the repository this script is in)
# Prints each forbidden include as file:line and exits 1 when there is one.
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2

core_juce='juce_core|juce_events'
fail=0

# check <folder> <allowed top-level paths, |-separated> <allowed JUCE modules regex or ''> [excluded subfolder]
check() {
  local folder=$1 allowed=$2 juce=$3 exclude=${4:-}
  [ -d "$folder" ] || return 0
  local files
  files=$(find "$folder" -type f \( -name '*.h' -o -name '*.cpp' \) ${exclude:+-not -path "$exclude/*"} | sort)
  [ -n "$files" ] || return 0
  local line file number text target
  while IFS= read -r line; do
    file=${line%%:*}; line=${line#*:}
    number=${line%%:*}; text=${line#*:}
    if [[ $text =~ \#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
      target=${BASH_REMATCH[1]}
      # The generated headers of binary data have no folder.
      [[ $target == */* ]] || { [[ $target =~ ^(Z74ResourceData|WidgetFontData)\.h$ ]] && continue; }
      if ! [[ $target =~ ^($allowed)/ ]]; then
        echo "$file:$number: $folder may not include \"$target\""; fail=1
      fi
    elif [[ -n $juce && $text =~ \#[[:space:]]*include[[:space:]]*\<(juce_[a-z_]+)/ ]]; then
      target=${BASH_REMATCH[1]}
      if ! [[ $target =~ ^($juce)$ ]]; then
        echo "$file:$number: $folder may not use the JUCE module $target"; fail=1
      fi
    fi
  done < <(grep -n -H -E '^[[:space:]]*#[[:space:]]*include' $files)
}

# A folder's own includes must use its own full path (link/page/x.h inside link/page, and so on);
# the patterns list every folder a library may reach.
check model      'model|resources'                                   "$core_juce"
check resources  'resources'                                         "$core_juce"
check link       'link|model|resources'                              "$core_juce" link/page
check link/page  'link|model|widgets|resources'                      ''
check widgets    'widgets|model|resources'                           ''
check effects    'effects|model|link|widgets|resources'              ''
check mixer      'mixer|effects|model|link|widgets|resources'        ''
check routing    'routing|model|link|widgets|resources'              ''
check show       'show|model|link|widgets|resources'                 ''
check setup      'setup|model|link|resources'                        "$core_juce|juce_audio_basics|juce_audio_devices" setup/pages
check setup/pages 'setup|model|link|widgets|resources'               ''
check app        'app|mixer|effects|routing|show|setup|link|model|widgets|resources' ''

# link/ outside link/page, and setup/ outside setup/pages, must not reach their GUI halves.
for pair in 'link:link/page' 'setup:setup/pages'; do
  lib=${pair%%:*}; gui=${pair#*:}
  while IFS= read -r hit; do
    [ -n "$hit" ] && { echo "${hit%%:#*}: $lib may not include its GUI part $gui"; fail=1; }
  done < <(grep -rn -E "#[[:space:]]*include[[:space:]]*\"$gui/" "$lib" --include='*.h' --include='*.cpp' 2>/dev/null | grep -v "^$gui/")
done

exit $fail
