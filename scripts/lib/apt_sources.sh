# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The machine's own Debian package source, read from its apt configuration and never changed.
# Source this file; it defines debian_release, debian_apt_sources and with_private_apt. A test
# may point apt_etc and os_release at files of its own first.
apt_etc=${apt_etc:-/etc/apt}
os_release=${os_release:-/etc/os-release}

# The codename of the machine's Debian release ("bookworm").
debian_release() { (. "$os_release" && echo "$VERSION_CODENAME"); }

# debian_apt_sources: the machine's apt entries for its Debian release (suites named after it,
# such as bookworm, bookworm-updates and bookworm-security) for binary packages, as deb822
# stanzas: those of the .sources files as they stand, and the one-line entries of
# sources.list and *.list converted. Entries of other archives (their own suite names),
# source entries and disabled ones are left out. Each stanza is followed by an empty line but
# the last.
debian_apt_sources() {
  local release files=() lists=()
  release=$(debian_release)
  shopt -s nullglob
  files=("$apt_etc"/sources.list.d/*.sources)
  lists=("$apt_etc"/sources.list "$apt_etc"/sources.list.d/*.list)
  shopt -u nullglob
  [ -f "${lists[0]}" ] || lists=("${lists[@]:1}")
  {
    [ ${#files[@]} -eq 0 ] || awk -v release="$release" '
      function flush() {
        if (stanza != "" && ours && binary && enabled) print stanza
        stanza = ""; ours = 0; binary = 0; enabled = 1
      }
      BEGIN { enabled = 1 }
      FNR == 1 { flush() }
      /^[[:space:]]*$/ { flush(); next }
      { stanza = stanza $0 "\n" }
      /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == release || index($i, release "-") == 1) ours = 1 }
      /^Types:/ { for (i = 2; i <= NF; i++) if ($i == "deb") binary = 1 }
      /^Enabled:[[:space:]]*no/ { enabled = 0 }
      END { flush() }' "${files[@]}"
    [ ${#lists[@]} -eq 0 ] || one_line_entries "$release" < <(cat "${lists[@]}")
  } | sed '${/^$/d}'
}

# one_line_entries RELEASE: the "deb [options] URI SUITE COMPONENT..." lines of standard input
# whose suite belongs to RELEASE, as deb822 stanzas, each followed by an empty line.
one_line_entries() {
  awk -v release="$1" '
    $1 != "deb" { next }
    {
      options = ""; field = 2
      if ($2 ~ /^\[/) {
        while (field <= NF) { options = options " " $field; if ($field ~ /\]$/) break; field++ }
        field++
        gsub(/^ *\[ *| *\] *$/, "", options)
      }
      uri = $field; suite = $(field + 1); components = ""
      for (i = field + 2; i <= NF; i++) components = components " " $i
      if (suite != release && index(suite, release "-") != 1) next
      print "Types: deb"; print "URIs: " uri; print "Suites: " suite
      print "Components:" components
      n = split(options, pairs, " ")
      for (i = 1; i <= n; i++) {
        split(pairs[i], pair, "=")
        if (pair[1] == "signed-by") print "Signed-By: " pair[2]
        else if (pair[1] == "arch") print "Architectures: " pair[2]
        else if (pair[1] == "trusted") print "Trusted: " pair[2]
      }
      print ""
    }'
}

# with_private_apt FOLDER TYPE COMMAND...: runs COMMAND (an apt-get command line without
# "apt-get") with an apt configuration of its own in FOLDER whose sources are the machine's
# Debian entries with TYPE (deb or deb-src), its package lists and cache in FOLDER too. The
# machine's apt configuration, lists and cache stay as they are.
with_private_apt() {
  local folder=$1 type=$2
  shift 2
  mkdir -p "$folder/sources.list.d" "$folder/lists/partial" "$folder/cache/archives/partial"
  debian_apt_sources | sed "s/^Types:.*/Types: $type/" >"$folder/sources.list.d/debian.sources"
  apt-get -o Dir::Etc::SourceList="$folder/sources.list" \
    -o Dir::Etc::SourceParts="$folder/sources.list.d" \
    -o Dir::State::Lists="$folder/lists" -o Dir::Cache="$folder/cache" \
    -o APT::Sandbox::User=root "$@"
}
