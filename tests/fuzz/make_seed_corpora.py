#!/usr/bin/env python3
# Writes the libFuzzer targets' seed corpora from real inputs: the captured frames
# (tests/proxy/data/frames.txt, as Ethernet frames and as bare IP packets), the local
# service's rule texts (tools/devservice/data/apps.json) with the rule fixtures, and DNS
# messages as resolvers send and answer them. Run from the repository root; the output
# is committed, so the fuzzers' brief runs in ./test.sh start from it.
import hashlib
import json
import pathlib
import struct
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]


def write_corpus(folder, named_inputs):
    folder = ROOT / folder
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.iterdir():
        old.unlink()
    for name, data in named_inputs:
        (folder / name).write_bytes(data)
    print(f"{folder.relative_to(ROOT)}: {len(named_inputs)} inputs")


def frames():
    inputs = []
    for line in (ROOT / "tests/proxy/data/frames.txt").read_text().splitlines():
        if not line or line.startswith("#"):
            continue
        name, hex_bytes = line.split()
        frame = bytes.fromhex(hex_bytes)
        inputs.append((f"{name}.eth", frame))
        inputs.append((f"{name}.ip", frame[14:]))
    return inputs


def rules():
    apps = json.loads((ROOT / "tools/devservice/data/apps.json").read_text())
    texts = []

    def collect(value):
        if isinstance(value, dict):
            for key, item in value.items():
                if key == "rules" and isinstance(item, str):
                    texts.append(item)
                else:
                    collect(item)
        elif isinstance(value, list):
            for item in value:
                collect(item)

    collect(apps)
    inputs = [(f"service_{hashlib.sha1(t.encode()).hexdigest()[:10]}.rules", t.encode()) for t in texts]
    for fixture in sorted((ROOT / "tests/model/fixtures").glob("*.rules")):
        inputs.append((fixture.name, fixture.read_bytes()))
    return inputs


def dns_name(name):
    out = b""
    for label in filter(None, name.split(".")):
        out += bytes([len(label)]) + label.encode()
    return out + b"\0"


def dns_message(ident, flags, questions, answers=(), authority=(), additional=()):
    header = struct.pack("!HHHHHH", ident, flags, len(questions), len(answers), len(authority), len(additional))
    body = b"".join(dns_name(n) + struct.pack("!HH", t, 1) for n, t in questions)
    for records in (answers, authority, additional):
        for owner, rtype, ttl, rdata, *rclass in records:
            # The first question's name, by a pointer to offset 12, as servers compress it.
            owner_bytes = b"\xc0\x0c" if owner is None else dns_name(owner)
            body += owner_bytes + struct.pack("!HHIH", rtype, (rclass or [1])[0], ttl, len(rdata)) + rdata
    return header + body


def dns_messages():
    a, ns, cname, ptr, aaaa, opt = 1, 2, 5, 12, 28, 41
    query = 0x0100  # recursion desired
    answer = 0x8180  # response, recursion desired and available
    nxdomain = 0x8183
    v6 = bytes.fromhex("20010db8000000000000000000000001")
    edns = ("", opt, 0, b"", 1232)  # the OPT record's class is the sender's UDP payload size
    return [
        ("query_a.dns", dns_message(0x1a2b, query, [("example.com", a)])),
        ("query_aaaa.dns", dns_message(0x1a2c, query, [("game.test", aaaa)])),
        ("query_edns.dns", dns_message(0x1a2d, query, [("a.b", a)], additional=[edns])),
        ("answer_a.dns", dns_message(0x1a2b, answer, [("example.com", a)],
                                     [(None, a, 300, bytes([93, 184, 216, 34]))])),
        ("answer_two_a.dns", dns_message(0x2000, answer, [("match.game.test", a)],
                                         [(None, a, 60, bytes([10, 0, 0, 1])), (None, a, 60, bytes([10, 0, 0, 2]))])),
        ("answer_aaaa.dns", dns_message(0x1a2c, answer, [("game.test", aaaa)], [(None, aaaa, 300, v6)])),
        ("answer_cname.dns", dns_message(0x3000, answer, [("www.a.b", a)],
                                         [(None, cname, 30, dns_name("edge.a.b")),
                                          ("edge.a.b", a, 30, bytes([192, 0, 2, 7]))])),
        ("answer_nxdomain.dns", dns_message(0x4000, nxdomain, [("missing.example.com", a)],
                                            authority=[("example.com", ns, 900, dns_name("ns.example.com"))])),
        ("answer_ptr.dns", dns_message(0x5000, answer, [("1.0.0.10.in-addr.arpa", ptr)],
                                       [(None, ptr, 60, dns_name("host.test"))])),
    ]


def main():
    write_corpus("tests/proxy/fuzz_corpus", frames())
    write_corpus("tests/model/fuzz_corpus", rules())
    write_corpus("tests/proxy/dns/fuzz_corpus", dns_messages())
    return 0


if __name__ == "__main__":
    sys.exit(main())
