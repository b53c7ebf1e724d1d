#!/bin/sh
# The Windows build and its checks: cross-builds the 32-bit plug-in DLL and the 64-bit twin,
# inspects the 32-bit DLL (format, exports, resources, version block), and runs the 64-bit build
# under Wine, in a Wine prefix of its own under the build tree: the information object with the
# DLL's long path, the dump against the Linux build's, registration in the system registry, and
# the long-name resolution of the module path.
set -e
cd "$(dirname "$0")/.."
sh tools/deps.sh windows

for preset in windows-x86 windows-x64; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
done
# The Linux build whose dump the Windows build must reproduce.
cmake --preset default >/dev/null
cmake --build --preset default

failures=0
# Prints its arguments as they are (echo would read backslashes in Windows paths as escapes).
say() {
    printf '%s\n' "$*"
}
fail() {
    say "FAILED: $*" >&2
    failures=$((failures + 1))
}
pass() {
    say "ok: $*"
}
# same EXPECTED ACTUAL WHAT
same() {
    if [ "$1" = "$2" ]; then
        pass "$3"
    else
        fail "$3"
        printf '  expected:\n%s\n  actual:\n%s\n' "$1" "$2" >&2
    fi
}

# ---- the 32-bit DLL, inspected ----

x86=build/windows-x86
dll32=$x86/GVRQXPB15250201.dll
objdump=i686-w64-mingw32-objdump
headers=$($objdump -p "$dll32")

say "$headers" | grep -q "file format pei-i386" && pass "PE32 for i386" || fail "$dll32 is not pei-i386"
say "$headers" | grep -q "^Magic[[:space:]]*010b[[:space:]]*(PE32)" && pass "PE32 optional header" ||
    fail "$dll32 has no PE32 optional header"
say "$headers" | sed -n '/^Characteristics/,/^$/p' | grep -q "^[[:space:]]*DLL$" && pass "a DLL" ||
    fail "$dll32 is not marked as a DLL"

# The export table: every address entry's ordinal, and each name with its ordinal (the ordinal
# base plus the index that the name's entry of the ordinal table holds).
ordinals=$(say "$headers" | awk '
    /^Export Address Table -- Ordinal Base/ { table = 1; next }
    table && /\+base\[/ { sub(/.*\+base\[[[:space:]]*/, ""); sub(/\].*/, ""); print }
    table && /^$/ { table = 0 }')
same "3
4
5
6
7" "$ordinals" "exactly five exports, ordinals 3 to 7"
named=$(say "$headers" | awk '
    /^Ordinal Base/ { base = $3 }
    /^\[Ordinal\/Name Pointer\] Table/ { names = 1; next }
    names && /^[[:space:]]*\[/ { line = $0; sub(/^[[:space:]]*\[[[:space:]]*/, "", line)
                                  split(line, f, /\][[:space:]]*/); print f[1] + base, f[2] }
    names && /^$/ { names = 0 }')
same "3 DllRegisterServer
4 DllUnregisterServer
5 GetAttributeCalcDataCategory
6 GetAttributeCalculation
7 GetInformation" "$named" "each export by its name under its ordinal"

# The resource tree as "type id language size" lines.
resources=$(say "$headers" | awk '
    function hex(s,   n, i) {
        n = 0; s = tolower(s); sub(/^0x/, "", s)
        for (i = 1; i <= length(s); i++)
            n = n * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1
        return n
    }
    /Resource Directory section/ { tree = 1; next }
    !tree { next }
    /Entry: ID:/ {
        line = $0; sub(/^[0-9a-f]+/, "", line); match(line, /^ */); depth = RLENGTH
        id = $0; sub(/.*ID: /, "", id); sub(/,.*/, "", id)
        if (depth == 3) type = hex(id); else if (depth == 5) name = hex(id); else lang = hex(id)
    }
    /Leaf: Addr:/ { size = $0; sub(/.*Size: /, "", size); sub(/,.*/, "", size); print type, name, lang, hex(size) }')
# RT_BITMAP 2, RT_ICON 3, RT_STRING 6 (block 63 holds strings 992 to 1007, 1000 among them),
# RT_GROUP_ICON 14, RT_VERSION 16.
same "2 103 1031 19880
2 104 1031 25256
3 1 1031 1384
6 63 1031 48
14 102 1031 20
16 1 1031 724" "$(say "$resources" | sort -n -k1,1 -k2,2)" \
    "resources: bitmaps 103 and 104, icon group 102 with icon 1, string table, version, all German"

# The pictures and the icon are the ones the drawing script makes.
drawn=$x86/drawn
mkdir -p "$drawn"
python3 resources/draw.py "$drawn"
for picture in device_small.bmp device_large.bmp device.ico; do
    cmp -s "resources/$picture" "$drawn/$picture" && pass "resources/$picture is as draw.py makes it" ||
        fail "resources/$picture differs from what draw.py makes"
done

# The resources read back as a resource script: the string, the bitmaps' form, the version block.
script=$(i686-w64-mingw32-windres -i "$dll32" -O rc 2>/dev/null | tr -d '\r')
say "$script" | grep -q '^ *1000, *"KESTROVA"' && pass "string 1000 is KESTROVA" || fail "string 1000"
# Each picture's header: size 40, width, height (the icon's twice, with its mask), one plane of
# 8 bits, no compression; then 256 palette entries.
picture() {
    say "$script" | awk -v start="$1" '
        index($0, start) == 1 { found = 1; next }
        found && /^BEGIN/ { next }
        found { gsub(/[ ,]+/, " "); sub(/^ /, ""); split($0, f, " ")
                if (n++ == 0) header = f[1] " " f[2] " " f[3] " " f[4] " " f[5]
                else { print header " " f[1]; exit } }'
}
same "0x28L 0x80L 0x93L 0x80001L 0x0L 0x100L" "$(picture '103 2 ')" \
    "bitmap 103: 128 x 147, 8 bits, 256 colours, uncompressed"
same "0x28L 0x80L 0xbdL 0x80001L 0x0L 0x100L" "$(picture '104 2 ')" \
    "bitmap 104: 128 x 189, 8 bits, 256 colours, uncompressed"
same "0x28L 0x10L 0x20L 0x80001L 0x0L 0x100L" "$(picture '1 3 ')" "icon 1: 16 x 16, 256 colours"
version=$(say "$script" | sed -n '/VERSIONINFO/,/^END/p')
same ' FILEVERSION 1, 5, 153, 348
 PRODUCTVERSION 1, 5, 153, 348
 FILEOS 0x4
 FILETYPE 0x2' "$(say "$version" | grep -E '^ *(FILEVERSION|PRODUCTVERSION|FILEOS|FILETYPE) ' | sed 's/^ */ /')" \
    "fixed version 1.5.153.348, 32-bit Windows, a DLL"
same 'BLOCK "040704b0"
VALUE "CompanyName", "KESTROVA"
VALUE "FileDescription", "GVRPBAttrCalc"
VALUE "FileVersion", "1,5,153,348"
VALUE "InternalName", "GVRQXPB15250201"
VALUE "OriginalFilename", "GVRQXPB15250201.dll"
VALUE "ProductName", "Zantuport generated DTM"
VALUE "ProductVersion", "1,5,153,348"
VALUE "OLESelfRegister", ""
VALUE "Translation", 0x407, 1200' "$(say "$version" | grep -E '^ *(BLOCK "0|VALUE)' | sed 's/^ *//')" \
    "version strings, German, code page 1200"

# ---- the 64-bit build, run under Wine ----

x64=$(pwd)/build/windows-x64
export WINEPREFIX="$x64/wine-prefix"
export WINEDEBUG=-all
# No Mono or Gecko installer at the prefix's creation, and no menu entries in the user's home:
# nothing outside the prefix is touched.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
wineserver=/usr/lib/wine/wineserver64
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)
# One server for all the runs below, ended on the way out; the first run fills the prefix.
mkdir -p "$WINEPREFIX"
"$wineserver" -p
trap '"$wineserver" -k 2>/dev/null || true' EXIT
run() {
    "$wine" "$@" 2>/dev/null | tr -d '\r'
}
host="$x64/vantor-host.exe"
windows_path() {
    run winepath -w "$1"
}
json_text() {
    printf '%s' "$1" | sed 's/\\/\\\\/g'
}

# info: the information object and the DLL's real long path.
dll64=$(windows_path "$x64/GVRQXPB15250201.dll")
info=$(run "$host" info)
same "18 getDllPath: \"$(json_text "$dll64")\"" "$(say "$info" | grep '^18 ')" "info: the DLL's long path"
same "17 getModulePathStem: \"$(json_text "${dll64%.dll}")\"" "$(say "$info" | grep '^17 ')" \
    "info: the module path stem"
same "$(build/default/vantor-host info | grep -v -e '^information object of ' -e '^17 ' -e '^18 ')" \
    "$(say "$info" | grep -v -e '^information object of ' -e '^17 ' -e '^18 ')" \
    "info equals the Linux build's apart from module paths"

# dump: byte for byte the Linux build's.
build/default/vantor-host dump --json >"$x64/dump-linux.json"
"$wine" "$host" dump --json >"$x64/dump-windows.json" 2>/dev/null
if cmp -s "$x64/dump-linux.json" "$x64/dump-windows.json"; then
    pass "dump --json equals the Linux build's"
else
    fail "dump --json differs from the Linux build's ($x64/dump-linux.json, $x64/dump-windows.json)"
fi

# register, again, unregister: the system registry as reg.exe shows it.
base='HKLM\SOFTWARE\Zantuport\PB\DTMs\E15'
device="$base\\Vantor / LX / PA / V2.03.00"
run reg delete 'HKLM\SOFTWARE\Zantuport' /f >/dev/null || true
# The key's name, then its values in name order (reg.exe lists them in the registry's own order).
values() {
    run reg query "$device" | sed -e '/^$/d' -e 's/[[:space:]]*$//' | sorted_values
}
sorted_values() {
    read -r key
    say "$key"
    LC_ALL=C sort
}
expected="HKEY_LOCAL_MACHINE\\SOFTWARE\\Zantuport\\PB\\DTMs\\E15\\Vantor / LX / PA / V2.03.00
    DLLPATH    REG_SZ    $dll64
    Description    REG_SZ    Flow (Electromagnetic)
    TechnicalDescription    REG_SZ    1:17;5413,2,1
    BottomBarStyle    REG_DWORD    0x1
    WriteNotAvailableVariablesToDevice    REG_DWORD    0x1"
expected=$(say "$expected" | sorted_values)
run "$host" register >/dev/null
same "$expected" "$(values)" "register writes the five values"
run "$host" register >/dev/null
same "$expected" "$(values)" "a second register leaves the same"
run "$host" unregister >/dev/null
if "$wine" reg query "$device" >/dev/null 2>&1; then
    fail "unregister left the device key"
else
    pass "unregister removes the device key"
fi
if "$wine" reg query "$base" >/dev/null 2>&1; then
    pass "the keys above stay"
else
    fail "unregister removed $base"
fi

# The long-name resolution: the DLL in a folder with a long name, loaded by its long path and by
# its short 8.3 form.
folder="$x64/wine-paths/Device plug-ins of the flowmeter family"
rm -rf "$x64/wine-paths"
mkdir -p "$folder"
cp "$x64/GVRQXPB15250201.dll" "$folder/"
long=$(windows_path "$folder/GVRQXPB15250201.dll")
same "18 getDllPath: \"$(json_text "$long")\"" "$(run "$host" --plugin "$long" info | grep '^18 ')" \
    "a long folder name by its long path"
# The short form as cmd.exe gives it (a batch file, so that the quotes reach cmd.exe unchanged).
printf '@for %%%%I in ("%s") do @echo %%%%~sI\r\n' "$long" >"$x64/wine-paths/short.cmd"
short=$(run cmd /c "$(windows_path "$x64/wine-paths/short.cmd")")
if [ -n "$short" ] && [ "$short" != "$long" ]; then
    same "18 getDllPath: \"$(json_text "$long")\"" "$(run "$host" --plugin "$short" info | grep '^18 ')" \
        "the short form $short resolves to the long path"
else
    say "note: Wine gives no short form of $long; the short-name check is skipped"
fi

if [ "$failures" -ne 0 ]; then
    say "$failures Windows check(s) failed" >&2
    exit 1
fi
echo "all Windows checks passed"
