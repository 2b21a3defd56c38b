#!/usr/bin/env python3
"""Puts the browser's Tobble together as plain static files in SITE: index.html, and beside it
every other file named by its content (NAME.HASH.EXT), so any static web server can let browsers
keep them for good. The package's files travel in one data file, with a list of their places."""
import argparse
import hashlib
import json
import pathlib
import shutil


def content_name(stem: str, suffix: str, data: bytes) -> str:
    return f"{stem}.{hashlib.sha256(data).hexdigest()[:16]}{suffix}"


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--wasm-build", required=True, type=pathlib.Path, help="holds tobble.js and tobble.wasm")
    parser.add_argument("--package", required=True, type=pathlib.Path, help="the application package")
    parser.add_argument("--page", required=True, type=pathlib.Path, help="platform/web/page")
    parser.add_argument("--icon", required=True, type=pathlib.Path, help="the game's SVG icon")
    parser.add_argument("--site", required=True, type=pathlib.Path)
    args = parser.parse_args()

    if args.site.exists():
        shutil.rmtree(args.site)
    args.site.mkdir(parents=True)
    names = {}

    def put(stem: str, suffix: str, data: bytes) -> str:
        name = content_name(stem, suffix, data)
        (args.site / name).write_bytes(data)
        return name

    files, data, offset = [], bytearray(), 0
    for path in sorted(p for p in args.package.rglob("*") if p.is_file()):
        contents = path.read_bytes()
        files.append({"path": path.relative_to(args.package).as_posix(), "offset": offset, "size": len(contents)})
        data += contents
        offset += len(contents)
    wasm = (args.wasm_build / "tobble.wasm").read_bytes()
    site = {
        "script": put("tobble", ".js", (args.wasm_build / "tobble.js").read_bytes()),
        "wasm": put("tobble", ".wasm", wasm),
        "wasmBytes": len(wasm),
        "package": put("package", ".data", bytes(data)),
        "packageBytes": len(data),
        "files": put("package", ".json", json.dumps(files, separators=(",", ":")).encode()),
    }
    for source, key in (("style.css", "@STYLE@"), ("audio.js", "@AUDIO@"), ("loader.js", "@LOADER@")):
        path = args.page / source
        names[key] = put(path.stem, path.suffix, path.read_bytes())
    names["@ICON@"] = put("icon", ".svg", args.icon.read_bytes())
    page = (args.page / "index.html").read_text()
    for key, name in names.items():
        page = page.replace(key, name)
    page = page.replace("@SITE@", json.dumps(site))
    (args.site / "index.html").write_text(page)
    print(f"{args.site}: {len(files)} package files, {len(data)} package bytes, {len(wasm)} WebAssembly bytes")


if __name__ == "__main__":
    main()
