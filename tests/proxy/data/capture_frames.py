#!/usr/bin/env python3
# Writes frames.txt: the kernel's own frames read from a TAP device, and three
# frames built from them with checksums computed here. Needs root and runs in
# a namespace of its own, so the host's interfaces are never touched:
#   ip netns add frames && ip netns exec frames python3 capture_frames.py frames.txt; ip netns del frames
import fcntl, os, struct, socket, select, subprocess, time, sys
TUNSETIFF = 0x400454ca
IFF_TAP = 0x0002; IFF_NO_PI = 0x1000
fd = os.open("/dev/net/tun", os.O_RDWR)
fcntl.ioctl(fd, TUNSETIFF, struct.pack("16sH", b"tap9", IFF_TAP | IFF_NO_PI))
def sh(c): subprocess.run(c, shell=True, check=True)
sh("ip link set lo up")
sh("ip link set tap9 address 02:00:00:00:00:01 mtu 1280")
sh("ip addr add 10.9.0.1/24 dev tap9")
sh("ip -6 addr add fd00::1/64 dev tap9 nodad")
sh("sysctl -q -w net.ipv6.conf.tap9.router_solicitations=0")
sh("ip link set tap9 up")
sh("ip neigh add 10.9.0.2 lladdr 02:00:00:00:00:02 dev tap9")
sh("ip -6 neigh add fd00::2 lladdr 02:00:00:00:00:02 dev tap9")
time.sleep(0.3)
while select.select([fd],[],[],0.2)[0]: os.read(fd, 65536)
frames = []
def grab(name, count=1):
    got = []
    end = time.time() + 2
    while len(got) < count and time.time() < end:
        r,_,_ = select.select([fd],[],[],0.5)
        if r:
            f = os.read(fd, 65536)
            if f[12:14] in (b'\x08\x00', b'\x86\xdd'):
                got.append(f)
    assert len(got) == count, name
    for i, f in enumerate(got):
        frames.append((name if count == 1 else f"{name}_{i}", f))
    return got

u = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); u.bind(("10.9.0.1", 40001))
u.sendto(b"hello morvane", ("10.9.0.2", 5353)); grab("udp4")
u2 = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); u2.bind(("10.9.0.1", 40002))
u2.setsockopt(socket.IPPROTO_IP, socket.IP_OPTIONS, bytes([7, 11, 4] + [0]*8 + [0]))
u2.sendto(b"opt", ("10.9.0.2", 9999)); grab("udp4_options")
u3 = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); u3.bind(("10.9.0.1", 40003))
u3.setsockopt(socket.IPPROTO_IP, 10, 0)
u3.sendto(bytes(range(256))*5 + bytes(120), ("10.9.0.2", 7777)); grab("udp4_frag", 2)
t = socket.socket(socket.AF_INET, socket.SOCK_STREAM); t.setblocking(False); t.bind(("10.9.0.1", 40004))
try: t.connect(("10.9.0.2", 443))
except BlockingIOError: pass
syn4 = grab("tcp4_syn")[0]
u6 = socket.socket(socket.AF_INET6, socket.SOCK_DGRAM); u6.bind(("fd00::1", 40005))
u6.sendto(b"hello six", ("fd00::2", 5353)); grab("udp6")
u7 = socket.socket(socket.AF_INET6, socket.SOCK_DGRAM); u7.bind(("fd00::1", 40006))
u7.sendto(bytes(range(256))*5 + bytes(120), ("fd00::2", 7777)); grab("udp6_frag", 2)
t6 = socket.socket(socket.AF_INET6, socket.SOCK_STREAM); t6.setblocking(False); t6.bind(("fd00::1", 40007))
try: t6.connect(("fd00::2", 443))
except BlockingIOError: pass
syn6 = grab("tcp6_syn")[0]
u8 = socket.socket(socket.AF_INET6, socket.SOCK_DGRAM); u8.bind(("fd00::1", 40008))
u8.setsockopt(socket.IPPROTO_IPV6, 54, bytes([0, 0, 1, 4, 0, 0, 0, 0]))
u8.sendto(b"hbh", ("fd00::2", 6000)); grab("udp6_hopopts")

# Frames built here from the captured ones, with checksums computed by this script.
def csum(data):
    if len(data) % 2: data += b'\0'
    s = sum(struct.unpack("!%dH" % (len(data)//2), data))
    while s >> 16: s = (s & 0xffff) + (s >> 16)
    return (~s) & 0xffff
def ip4_fix(f):
    ihl = (f[14] & 15) * 4
    h = bytearray(f[14:14+ihl]); h[10:12] = b'\0\0'
    return f[:24] + struct.pack("!H", csum(bytes(h))) + f[26:]
def tcp4_data(syn, payload):
    f = bytearray(syn[:14+20+20]); f[14+2:14+4] = struct.pack("!H", 40 + len(payload))
    f[14+20+12] = 0x50; f[14+20+13] = 0x18
    f += payload
    seg = bytearray(f[34:]); seg[16:18] = b'\0\0'
    ph = bytes(f[26:34]) + struct.pack("!BBH", 0, 6, len(seg))
    f[34+16:34+18] = struct.pack("!H", csum(ph + bytes(seg)))
    return ip4_fix(bytes(f))
frames.append(("tcp4_data", tcp4_data(syn4, b"GET / HTTP/1.1\r\n\r\n")))
def tcp6_chain(syn, payload):
    base = bytearray(syn[:14+40])
    tcp = bytearray(syn[54:54+20]); tcp[12] = 0x50; tcp[13] = 0x18
    hbh = bytes([60, 0, 1, 4, 0, 0, 0, 0]); dst = bytes([6, 0, 1, 4, 0, 0, 0, 0])
    tcp[16:18] = b"\0\0"
    seg = bytes(tcp) + payload
    base[14+6] = 0
    base[14+4:14+6] = struct.pack("!H", 16 + len(seg))
    ph = bytes(base[22:54]) + struct.pack("!IxxxB", len(seg), 6)
    seg = bytearray(seg); seg[16:18] = struct.pack("!H", csum(ph + bytes(seg)))
    return bytes(base) + hbh + dst + bytes(seg)
frames.append(("tcp6_chain_data", tcp6_chain(syn6, b"ping")))
def udp4_zero(udp4):
    f = bytearray(udp4[:14+20+8]) + bytearray(2)
    f[16:18] = struct.pack("!H", 30); f[38:40] = struct.pack("!H", 10); f[40:42] = b'\0\0'
    ph = bytes(f[26:34]) + struct.pack("!BBH", 0, 17, 10)
    c = csum(ph + bytes(f[34:]))      # ~sum with payload 0; payload word w makes ~(sum+w) == 0
    s = (~c) & 0xffff
    w = (0xffff - s) & 0xffff
    f[42:44] = struct.pack("!H", w)
    assert csum(ph + bytes(f[34:])) in (0, 0xffff)
    f[40:42] = struct.pack("!H", 0xffff)
    return ip4_fix(bytes(f))
frames.append(("udp4_zero_checksum", udp4_zero(frames[0][1])))
with open(sys.argv[1], "w") as out:
    out.write("# Ethernet frames, one per line: name, then the bytes in hexadecimal.\n")
    out.write("# Captured from a TAP device (the kernel's own frames with their checksums), except the last\n")
    out.write("# three, built from captured ones with checksums computed independently of the code under test.\n")
    for k, v in frames:
        out.write(f"{k} {v.hex()}\n")
