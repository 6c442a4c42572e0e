#!/usr/bin/env python3
# Writes the libFuzzer targets' seed corpora from real inputs: the captured frames
# (tests/proxy/data/frames.txt, as Ethernet frames and as bare IP packets), the local
# service's rule texts (tools/devservice/data/apps.json) with the rule fixtures, and DNS
# messages as resolvers send and answer them, the local service's HTTP requests (one per
# route of tools/devservice/data/routes.json and the service's own paths, "{token}" for a live
# session token) and its bridges' greetings and datagrams, what the client reads from its own
# machine (the reCAPTCHA page server's requests, the diagnostics greeting, the stand-in state),
# the web API's replies as the local service sends them (tools/devservice/data), update
# packages, executables with icons, what bridges send a client, and the socket-filter kit's queued
# first packets of new flows as the kernel hands them over. Run from the repository
# root; the output is committed, so the fuzzers' brief runs in ./test.sh start from it.
import base64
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


def http_request(method, target, headers=(), body=b""):
    head = f"{method} {target} HTTP/1.1\r\nHost: 127.0.0.1:8443\r\n"
    for name, value in headers:
        head += f"{name}: {value}\r\n"
    if body or method == "POST":
        # The fuzzer puts a session token of 64 characters in place of each "{token}".
        head += f"Content-Length: {len(body) + body.count(b'{token}') * (64 - len('{token}'))}\r\n"
    return head.encode() + b"\r\n" + body


# Sink bodies of the shapes the service checks, as clients send them.
SINK_BODIES = {
    "user_messages_report": {"session": {"auth_token": "{token}"}, "items": [{"message_id": 7, "timestamp": 1700000000}]},
    "error_event": {"session": {}, "message": "Connection lost"},
    "conn_report": {"session": {"user_id": 1, "authentication_token": "{token}", "authentication_session_id": "s1"},
                    "connection_id": "c1", "is_conn_end": True, "app_id": 3, "fs_id": 12,
                    "ds_ip": "127.0.0.1", "ds_port": 27015, "routes": []},
    "user_pings_report": {"session": {}, "networkmap_id": "m1", "items": [], "protocols": ["udp"]},
    "analytics_batch": {"authentication": {"auth_token": "{token}", "session_id": "s1"},
                        "app_events": [{"name": "App Start", "timestamp": 1700000000, "props": {}}],
                        "app_events_common_props": {}},
    "analytics_pre_login": [{"event": "Login Shown", "properties": {"token": "local-analytics-token"}}],
    "analytics_profile": [{"$distinct_id": "1", "$session_id": "s1", "$set": {}, "$token": "local-analytics-token"}],
}


def devservice_requests():
    routes = json.loads((ROOT / "tools/devservice/data/routes.json").read_text())["routes"]
    inputs = []
    for number, route in enumerate(routes):
        path = route.get("path") or route["prefix"] + "1"
        headers = list(route.get("headers", {}).items())
        if route.get("needs_token"):
            headers.append(("Authorization", "Bearer {token}"))
        if route.get("token_header"):
            headers.append((route["token_header"], "{token}"))
        body = json.dumps(SINK_BODIES[route["shape"]]).encode() if route.get("shape") else b""
        if route["method"] == "POST" and not body:
            body = b"{}"
        inputs.append((f"route_{number:02d}.http", http_request(route["method"], path, headers, body)))
    sign_in = {"method": "password", "login": "demo@morvane.test", "encrypted_password": "AAAA",
               "hardware_fingerprint": "hw", "client_version": "5.21.0"}
    token_sign_in = {"method": "token", "token": "{token}", "hardware_fingerprint": "hw", "client_version": "5.21.0"}
    bearer = [("Authorization", "Bearer {token}")]
    inputs += [
        ("ping.http", http_request("GET", "/ping")),
        ("public_key.http", http_request("GET", "/v1/auth/public_key")),
        ("sign_in.http", http_request("POST", "/v1/auth/login", [("Content-Type", "application/json")],
                                      json.dumps(sign_in).encode())),
        ("sign_in_token.http", http_request("POST", "/v1/auth/login", [("Content-Type", "application/json")],
                                            json.dumps(token_sign_in).encode())),
        ("initial_data.http", http_request("POST", "/v1/initial_data", bearer, b'{"language":"en"}')),
        ("alerts.http", http_request("GET", "/v1/alerts?since=1700000000", bearer)),
        ("alerts_read.http", http_request("POST", "/v1/alerts/read", bearer, b'{"last_alert_time":1700000000}')),
        ("portal.http", http_request("POST", "/auth/sso?path=%2Faccount%3Ftab%3D1", bearer)),
        ("chunked.http", b"POST /v1/ping_rule HTTP/1.1\r\nHost: 127.0.0.1:8443\r\n"
                         b"Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n"),
        ("control.http", http_request("GET", "/control/requests", [("X-Control-Key", "k")])),
        ("script.json", json.dumps({"method": "GET", "path": "/ping", "replies": [
            {"status": 503, "body": {"error": "busy"}, "delay_ms": 100, "chunked": True}, {"body": "pong"}]}).encode()),
        ("clock.json", b'{"seconds": 86400}'),
        ("query.txt", b"?path\npath=%2Faccount&since=1700000000&x"),
    ]
    return inputs


def greeting(protocol, hops, hop_index, destination, port, family=4):
    header = bytearray(80)
    header[0:4] = b"MVR1"
    header[4], header[5], header[6], header[7], header[8] = 1, 1, protocol, hops, hop_index
    header[12:28] = bytes(range(16))  # key id: an even first byte is a live session's in the fuzzer
    header[28:44] = bytes(range(100, 116))  # nonce
    header[44:52] = struct.pack("!q", 1765000000)
    header[52:60] = struct.pack("!II", 101, 102 if hops == 2 else 0)
    header[60] = family
    header[61:61 + len(destination)] = destination
    header[77:79] = struct.pack("!H", port)
    return bytes(header) + bytes(32 * hops)


def bridge_datagrams():
    tcp, udp = 2, 4
    loopback6 = bytes(15) + b"\x01"
    return [
        ("udp_greeting_one_hop.bin", greeting(udp, 1, 0, bytes([127, 0, 0, 1]), 27015)),
        ("udp_greeting_two_hops.bin", greeting(udp, 2, 1, bytes([11, 77, 0, 9]), 3478)),
        ("udp_greeting_v6.bin", greeting(udp, 1, 0, loopback6, 9000, family=6)),
        ("tcp_greeting_one_hop.bin", b"T" + greeting(tcp, 1, 0, bytes([127, 0, 0, 1]), 443)),
        ("tcp_greeting_two_hops.bin", b"T" + greeting(tcp, 2, 0, bytes.fromhex("fd00000000000000000000000000002a"),
                                                    80, family=6)),
        ("map_ping.bin", b"MVR1\x08\x00\x00\x00" + struct.pack("!Q", 0x1122334455667788)),
        ("frame_data.bin", b"\x01" + struct.pack("!Q", 42) + b"payload"),
        ("frame_ping.bin", b"\x02" + struct.pack("!Q", 42) + struct.pack("!Q", 1)),
        ("frame_close.bin", b"\x04" + struct.pack("!Q", 42)),
    ]


def registry_value(name, kind, data):
    return {"name": name, "type": kind, "data": base64.b64encode(data).decode()}


def client_local_inputs():
    port, nonce = 43117, "0123456789abcdef0123456789abcdef"  # as the fuzzer's page server has them

    def page_request(path, host=f"localhost:{port}"):
        return (f"RGET {path} HTTP/1.1\r\nHost: {host}\r\nUser-Agent: Mozilla/5.0\r\n"
                "Accept: text/html\r\nAccept-Language: en-US,en;q=0.9").encode()

    run_key = "HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run"
    morvane_key = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Morvane"
    state = {
        "registry": {
            morvane_key.lower(): {"path": morvane_key, "values": [
                registry_value("InstallDir", 1, "C:\\Program Files\\Morvane\0".encode("utf-16-le")),
                registry_value("Version", 4, struct.pack("<I", 52100)),
                registry_value("Installed", 11, struct.pack("<Q", 1765000000))]},
            (morvane_key + "\\Drivers").lower(): {"path": morvane_key + "\\Drivers", "readOnly": True,
                                                   "values": [registry_value("Filter", 3, b"\x01\x02")]},
            run_key.lower(): {"path": run_key, "values": [
                registry_value("Morvane", 1, '"C:\\Program Files\\Morvane\\morvane.exe" --minimized\0'.encode("utf-16-le"))]},
        },
        "services": {"winmgmt": {"start": "auto"}, "dnscache": 4},
    }
    return [
        ("recaptcha_page.txt", page_request(f"/{nonce}/recaptcha.html")),
        ("recaptcha_logo.txt", page_request(f"/{nonce}/logo.png", f"127.0.0.1:{port}")),
        ("recaptcha_callback.txt", page_request(f"/{nonce}/callback?token=03AFcWeA6%2Bx_y-z&v=1")),
        ("recaptcha_other_host.txt", page_request(f"/{nonce}/callback?token=t", "evil.example")),
        ("diagnostics_greeting.txt", b"DMorvaneDiagLink v1\n"),
        ("diagnostics_address.txt", b"D127.0.0.1:10450"),
        ("standin_state.json", b"S" + json.dumps(state, indent=4).encode()),
    ]


DEVSERVICE = ROOT / "tools/devservice/data"


def load(name):
    return json.loads((DEVSERVICE / name).read_text())


def compact(value):
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False).encode()


def first(document, count):
    """The document with each list cut to its first entries: the seeds stay small."""
    return {key: value[:count] if isinstance(value, list) else value for key, value in document.items()}


# The readers' order in tests/service/web_api_libfuzzer_entry.cpp: the first byte picks one.
SIGN_IN, INITIAL_DATA, SERVICE_CALL, ALERTS, UPDATE, REMOTE_CONFIG, BANNERS, USER_MESSAGES, \
    PING_FOR_GAMES, IPFIX, PING_RULE, ACCOUNT, CONNECTIONS, PUBLIC_KEY = range(14)

# The local service makes its password key at start; this one stands for it (its private half
# was thrown away).
PASSWORD_KEY = b"""\
-----BEGIN PUBLIC KEY-----
MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEA0fQyz+rlZjIGGanyrgAZ
Uvf2RU5Lovb3hkTsav5+V1JZ66/ju4b/IEgwzJWpz5flISwNDF2AU1mARem65bnD
gMp7YsKKv0CSe7MKRCd84MzkE4Lc5BgTOcwue4zQBj8sGR6Tab+YtxY3WZ5n44DO
tpXbHaaNSFkEaHI0RpyP8MfgE0clU4Hq+MuUTIvEaHFKGSnTBgK1z9MTZzIJ8v+U
K1RQLu5F4j66EvlVzMHdQXvJ8ZSNi4/eXR0XlDhAtorQmBMjerVreoRANqQRL0G8
2X9t4GUQpXPLVGrNU4t56DR4mFOuHp2Q8uTe1NLruKmDyUcn6sUlxq+Iu+v7rkw6
BwIDAQAB
-----END PUBLIC KEY-----
"""


def web_api_replies():
    sign_in = load("sign_in.json")
    account = load("accounts.json")["accounts"][1]
    login = {
        "token": "0f" * 32,
        "session_id": "1e" * 16,
        "requirePasswordChange": account["require_password_change"],
        "user": {"id": account["user_id"], "email": account["email"],
                 "affiliateId": account["affiliate_id"], "clientId": account["client_id"]},
        "location": sign_in["location"],
        "isp_contract": sign_in["isp_contract"],
        "ping_rule": sign_in["initial_ping_rule"],
    }
    world = load("world.json")
    initial = first(world, 2)
    initial["apps"] = load("apps.json")["apps"][:2]
    initial["community_servers"] = load("community_servers.json")["community_servers"][:1]
    webapi = DEVSERVICE / "webapi"
    games = json.loads((webapi / "ping_for_games_feature_data.json").read_text())
    games["regionsByAppId"] = {key: games["regionsByAppId"][key] for key in list(games["regionsByAppId"])[:2]}
    banners = json.loads((webapi / "banners.json").read_text())
    replies = [
        ("sign_in.json", SIGN_IN, compact(login)),
        ("sign_in_refused.json", SIGN_IN, compact({"error": "Wrong e-mail or password"})),
        ("initial_data.json", INITIAL_DATA, compact(initial)),
        ("service_error.json", SERVICE_CALL, compact({"error": "{1423f340-b495-4aa2-98af-30d8251a1335}"})),
        ("alerts.json", ALERTS, compact({"alerts": [
            {"timestamp": 1735689600, "script": "(function(){alert.title='Hi';alert.content=user.email;})"},
            {"timestamp": "late"}]})),
        ("update.json", UPDATE, (webapi / "check_update.json").read_bytes()),
        ("update_url.json", UPDATE, compact({"version": "5.21.0", "download_url": "https://127.0.0.1/u/setup.exe"})),
        ("remote_config.json", REMOTE_CONFIG, (webapi / "remote_config.json").read_bytes()),
        ("banners.json", BANNERS, (webapi / "banners.json").read_bytes()),
        ("banners_staging.json", BANNERS, (webapi / "banners_staging.json").read_bytes()),
        ("banners_list.json", BANNERS, compact(banners["data"]["list"][:1])),
        ("user_messages.json", USER_MESSAGES, (webapi / "user_messages.json").read_bytes()),
        # Times past the 64-bit range (a long run found the first).
        ("user_messages_past_range.json", USER_MESSAGES,
         b'{"data":[{"id":1,"timestamp":1.7e37},{"id":2,"timestamp":2,"expiration_timestamp":1e18}]}'),
        ("ping_for_games.json", PING_FOR_GAMES, compact(games)),
        ("ipfix.json", IPFIX, b'[{"datacenter":{"ipfix":"127.10.1.9","port":27015,"protocol":"UDP","id":101}}]'),
        ("ipfix_icmp.json", IPFIX, b'[{"datacenter":{"ipfix":"::1","protocol":"ICMP"}}]'),
        ("ping_rule.json", PING_RULE, (webapi / "ping_rule.json").read_bytes()),
        ("account.json", ACCOUNT, compact(login)),
        ("connections_started.json", CONNECTIONS, b"[[1,1735689600],[33,1735693200]]"),
        ("connections_total.json", CONNECTIONS, b'{"1":12,"2":3}'),
        ("public_key.pem", PUBLIC_KEY, PASSWORD_KEY),
    ]
    return [(name, bytes([reader]) + body) for name, reader, body in replies]


def put(buffer, offset, fmt, *values):
    struct.pack_into("<" + fmt, buffer, offset, *values)


def pe_with_icons():
    """A PE32+ file with one resource section: an icon group of a 16x16 and a 32x32 image."""
    images = [b"\x89PNG\r\n\x1a\n" + bytes([16]) * 8, b"\x89PNG\r\n\x1a\n" + bytes([32]) * 8]
    section_rva, section_offset = 0x1000, 0x400
    rsrc = bytearray(0x200)

    def directory(at, ids):
        put(rsrc, at + 14, "H", ids)

    def entry(at, ident, target, sub):
        put(rsrc, at, "II", ident, target | (0x80000000 if sub else 0))

    directory(0, 2)
    entry(16, 3, 0x50, True)    # icons
    entry(24, 14, 0x30, True)   # icon groups
    directory(0x30, 1)
    entry(0x40, 1, 0x80, True)
    directory(0x50, 2)
    entry(0x60, 1, 0x98, True)
    entry(0x68, 2, 0xB0, True)
    data_entries = [0x100, 0x110, 0x120]
    for language, data in zip([0x80, 0x98, 0xB0], data_entries):
        directory(language, 1)
        entry(language + 16, 1033, data, False)
    group = bytearray(6 + 2 * 14)
    put(group, 2, "HH", 1, 2)
    for i, image in enumerate(images):
        side = 16 if i == 0 else 32
        put(group, 6 + i * 14, "BBBBHHIH", side, side, 0, 0, 1, 32, len(image), i + 1)
    at = 0x200
    for data, blob in zip(data_entries, [bytes(group)] + images):
        put(rsrc, data, "II", section_rva + at, len(blob))
        rsrc += blob
        at += len(blob)
    pe = bytearray(section_offset)
    pe[0:2] = b"MZ"
    put(pe, 0x3C, "I", 0x80)
    put(pe, 0x80, "I", 0x4550)
    coff = 0x84
    put(pe, coff + 2, "H", 1)      # one section
    put(pe, coff + 16, "H", 240)   # optional header size of PE32+
    optional = coff + 20
    put(pe, optional, "H", 0x20B)
    put(pe, optional + 108, "I", 16)                     # data directories
    put(pe, optional + 112 + 2 * 8, "II", section_rva, len(rsrc))  # resources
    section = optional + 240
    pe[section:section + 5] = b".rsrc"
    put(pe, section + 8, "IIII", len(rsrc), section_rva, len(rsrc), section_offset)
    return bytes(pe + rsrc)


def signed_package(payload, signature):
    return payload + signature + struct.pack("<I", len(signature)) + b"MVSG"


# The readers' order in tests/ui_support/outside_files_libfuzzer_entry.cpp.
PACKAGE, PACKAGE_NAME, ICON = range(3)


def outside_files():
    # A DER ECDSA signature's shape (SEQUENCE of two INTEGERs); no key of the build made it.
    signature = bytes([0x30, 0x44, 0x02, 0x20]) + bytes(range(1, 33)) + bytes([0x02, 0x20]) + bytes(range(33, 65))
    inputs = [
        ("package.bin", PACKAGE, signed_package(b"MZ setup payload " * 4, signature)),
        ("package_long_block.bin", PACKAGE, b"payload" + struct.pack("<I", 300) + b"MVSG"),
        ("package_unsigned.bin", PACKAGE, b"MZ setup payload"),
        ("name.url", PACKAGE_NAME, b"https://127.0.0.1:8443/updates/morvane-setup-5.21.0.exe?x=1"),
        ("name_encoded.url", PACKAGE_NAME, b"https://127.0.0.1/u/a%2F..%5Cb%00.exe"),
        ("icon.exe", ICON, pe_with_icons()),
    ]
    return [(name, bytes([reader]) + body) for name, reader, body in inputs]


def relay_answer(kind, code, session):
    return b"MVR1" + bytes([kind, code, 0, 0]) + struct.pack(">Q", session)


def relay_datagrams(*datagrams):
    return b"".join(struct.pack("<H", len(d)) + d for d in datagrams)


def bridge_replies():
    # Ids in network order, as relay_wire.cpp writes them; a pong carries the client's own sequence number.
    ready, refused, map_pong = 2, 3, 9
    session = 0x0102030405060708
    frame = lambda kind, payload=b"": bytes([kind]) + struct.pack(">Q", session) + payload  # noqa: E731
    return [
        ("tcp_ready.bin", b"\0" + relay_answer(ready, 0, session)),
        ("tcp_refused.bin", b"\0" + relay_answer(refused, 2, 0)),
        ("udp_session.bin", b"\1" + relay_datagrams(
            relay_answer(ready, 0, session), frame(1, b"\x17\xfe\xfd game datagram"),
            frame(3, struct.pack("<Q", 1)), frame(4))),
        ("udp_refused.bin", b"\1" + relay_datagrams(relay_answer(refused, 6, 0))),
        ("map_pong.bin", b"\2" + b"MVR1" + bytes([map_pong, 0, 0, 0]) + struct.pack(">Q", 99)),
    ]


def netlink_attribute(kind, value):
    attribute = struct.pack("<HH", 4 + len(value), kind) + value
    return attribute + b"\0" * (-len(attribute) % 4)


def queue_message(packet_id, payload=None, kind=(3 << 8) | 0):
    # nfnetlink_queue's packet message: nfgenmsg, the packet header (id, hardware protocol,
    # hook), then the payload as far as the queue copies it.
    body = struct.pack("<BBH", 0, 0, struct.unpack("<H", struct.pack(">H", 19798))[0])
    body += netlink_attribute(1, struct.pack(">IHB", packet_id, 0x0800, 3))
    if payload is not None:
        body += netlink_attribute(10, payload)
    message = struct.pack("<IHHII", 16 + len(body), kind, 0, 0, 0) + body
    return message + b"\0" * (-len(message) % 4)


def ipv4(protocol, source, destination, ports, flags_offset=0):
    header = struct.pack(">BBHHHBBH4s4s", 0x45, 0, 20 + len(ports), 1, flags_offset, 64, protocol, 0,
                         bytes(source), bytes(destination))
    return header + ports


def ipv6(next_header, source, destination, rest):
    return struct.pack(">IHBB16s16s", 6 << 28, len(rest), next_header, 64, bytes(source), bytes(destination)) + rest


def queued_packets():
    near, far = [11, 77, 0, 2], [11, 77, 0, 1]
    near6, far6 = [0xfd, 0x77] + [0] * 13 + [2], [0xfd, 0x77] + [0] * 13 + [1]
    syn = struct.pack(">HHIIBBHHH", 40000, 7000, 1, 0, 0x50, 0x02, 65535, 0, 0)
    datagram = struct.pack(">HHHH", 40001, 7001, 13, 0) + b"hello"
    hop_by_hop = bytes([17, 0, 1, 4, 0, 0, 0, 0])
    first_fragment = bytes([17, 0, 0, 1, 0, 0, 0, 9])
    later_fragment = bytes([17, 0, 0, 0x81, 0, 0, 0, 9])
    return [
        ("tcp_syn_v4.bin", queue_message(1, ipv4(6, near, far, syn))),
        ("udp_v4.bin", queue_message(2, ipv4(17, near, far, datagram))),
        ("udp_v6_extension_header.bin", queue_message(3, ipv6(0, near6, far6, hop_by_hop + datagram))),
        ("udp_v6_first_fragment.bin", queue_message(4, ipv6(44, near6, far6, first_fragment + datagram))),
        ("udp_v6_later_fragment.bin", queue_message(5, ipv6(44, near6, far6, later_fragment + datagram))),
        ("udp_v4_later_fragment.bin", queue_message(6, ipv4(17, near, far, datagram, flags_offset=0x0010))),
        ("short_header.bin", queue_message(7, bytes([0x45, 0, 0, 20]))),
        ("no_payload.bin", queue_message(8)),
        ("two_in_one_read.bin", queue_message(9, ipv4(6, near, far, syn)) + queue_message(10, ipv6(17, near6, far6, datagram))),
        ("acknowledgement.bin", struct.pack("<IHHIIi", 36, 2, 0, 1, 0, 0) + b"\0" * 16),
    ]


def ip_info_answers():
    # The local service's answer for the loopback prefix, as the lookup reads it: the first byte is
    # the size of the pieces the socket hands over (0: all at once).
    place = json.loads((ROOT / "tools/devservice/data/ip_info.json").read_text())[0]
    body = compact({"ip": "127.0.0.1", **{k: v for k, v in place.items() if k != "prefix"}})
    head = b"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
    fixed = head + b"Content-Length: %d\r\n\r\n" % len(body) + body
    chunks = b"%x\r\n%s\r\n%x\r\n%s\r\n0\r\n\r\n" % (10, body[:10], len(body) - 10, body[10:])
    chunked = head + b"Transfer-Encoding: chunked\r\n\r\n" + chunks
    return [
        ("fixed_length.http", b"\0" + fixed),
        ("fixed_length_split.http", b"\x07" + fixed),
        ("chunked.http", b"\0" + chunked),
        ("chunked_split.http", b"\x03" + chunked),
        ("not_found.http", b"\0" + b"HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\n{}"),
    ]


def speedtest_documents():
    # As the local service's speed-test documents read (tools/devservice/speedtest_api.cpp).
    config = (b'<?xml version="1.0" encoding="UTF-8"?>\n<settings>\n<client ip="127.0.0.1" lat="50.110000" '
              b'lon="8.680000" isp="Loopback Networks"/>\n<server-config ignoreids="3,4"/>\n'
              b'<upload threads="2"/>\n</settings>\n')
    servers = [(1, "Frankfurt", "DE", 50.11, 8.68), (2, "Berlin", "DE", 52.52, 13.4), (3, "Vienna", "AT", 48.2, 16.37)]
    listed = b"".join(
        b'<server url="https://127.0.0.%d:18080/speedtest/upload.php" lat="%f" lon="%f" name="%s" country="%s" '
        b'id="%d" host="127.0.0.%d:18080"/>\n' % (i, lat, lon, name.encode(), country.encode(), i, i)
        for i, name, country, lat, lon in servers)
    server_list = (b'<?xml version="1.0" encoding="UTF-8"?>\n<settings>\n<servers>\n' + listed +
                   b"</servers>\n</settings>\n")
    return [("config.xml", b"\0" + config), ("servers.xml", b"\1" + server_list),
            ("empty_servers.xml", b"\1" + b"<settings><servers/></settings>")]


def epic_manifests():
    folder = ROOT / "tests/games/fixtures/machine/c/ProgramData/Epic/Manifests"
    return [(path.name, path.read_bytes()) for path in sorted(folder.glob("*.item"))]


def resolv_confs():
    return [
        ("two_servers.conf", b"# written by the network manager\nsearch example.test\n"
                             b"nameserver 127.0.0.53\nnameserver 192.0.2.1\noptions edns0 trust-ad\n"),
        ("ipv6_first.conf", b"nameserver ::1\nnameserver\t198.51.100.7 \nnameserver 203.0.113.9\n"),
        ("none.conf", b"domain example.test\n; no servers\n"),
    ]


def tweak_journals():
    # One entry of each kind of prior item, applied and left applying by a crash.
    registry = {"kind": "registry", "root": 1, "key": "Software\\Microsoft\\GameBar", "name": "AllowAutoGameMode",
                "type": 4, "data": "AQAAAA=="}
    absent = {"kind": "registry", "root": 2, "key": "SYSTEM\\CurrentControlSet\\Control\\Power", "name": "Gone"}
    process = {"kind": "process", "pid": 4242, "start": "123456", "threads": [[4242, 0], [4243, 5]]}
    service = {"kind": "service", "name": "SysMain", "running": True, "start": "auto"}
    fsutil = {"kind": "fsutil", "value": 2}
    schemes = {"kind": "powerSchemes", "active": "{381b4222-f694-41f0-9685-ff5bb260df2e}",
               "schemes": ["{381b4222-f694-41f0-9685-ff5bb260df2e}"]}
    keys = {"kind": "filterKeys", "values": [126, 0, 0, 0, 0]}

    def journal(*entries):
        return compact({"entries": [{"tweak": t, "state": state, "priors": items} for t, state, items in entries]})

    return [
        ("applied.json", journal(("gameBar", "applied", [registry, absent]), ("fastKeys", "applied", [keys]))),
        ("applying.json", journal(("services", "applying", [service, fsutil]), ("powerPlan", "applying", [schemes]))),
        ("processes.json", journal(("prioritizeGames", "applied", [process]))),
        ("empty.json", b'{"entries": []}'),
    ]


def main():
    write_corpus("tests/proxy/fuzz_corpus", frames())
    write_corpus("tests/model/fuzz_corpus", rules())
    write_corpus("tests/proxy/dns/fuzz_corpus", dns_messages())
    write_corpus("tests/devservice/http_fuzz_corpus", devservice_requests())
    write_corpus("tests/devservice/bridge_fuzz_corpus", bridge_datagrams())
    write_corpus("tests/relay/fuzz_corpus", client_local_inputs())
    write_corpus("tests/service/fuzz_corpus", web_api_replies())
    write_corpus("tests/ui_support/fuzz_corpus", outside_files())
    write_corpus("tests/platform/fuzz_corpus", bridge_replies())
    write_corpus("tests/platform/new_flow_fuzz_corpus", queued_packets())
    write_corpus("tests/network/fuzz_corpus", ip_info_answers())
    write_corpus("tests/diagnostics/fuzz_corpus", speedtest_documents())
    write_corpus("tests/games/epic_fuzz_corpus", epic_manifests())
    write_corpus("tests/platform/resolv_conf_fuzz_corpus", resolv_confs())
    write_corpus("tests/performance/fuzz_corpus", tweak_journals())
    return 0


if __name__ == "__main__":
    sys.exit(main())
