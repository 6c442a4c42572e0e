#include <gtest/gtest.h>
#include <sched.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "platform/win/disk_serial.h"
#include "platform/win/machine_identity.h"
#include "tests/platform/fixture_tree.h"
#include "tests/platform/platform_test_support.h"

namespace {

QString procValue(const QString& file, const QString& key) {
    QFile in(file);
    in.open(QIODevice::ReadOnly);
    for (const QByteArray& line : in.readAll().split('\n')) {
        if (line.startsWith(key.toUtf8())) {
            return QString::fromUtf8(line.mid(line.indexOf(':') + 1)).trimmed();
        }
    }
    return {};
}

}  // namespace

TEST(Digest, StandardDigestsThroughEveryForm) {
    const struct {
        int algorithm;
        std::string input, hex;
    } cases[] = {
        {DigestMd5, "", "d41d8cd98f00b204e9800998ecf8427e"},
        {DigestMd5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
        {DigestSha256, "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {DigestSha256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {DigestSha256, std::string("a\0b", 3),  // zero bytes are data
         "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const QByteArray fromString = computeDigest(c.algorithm, c.input);
        EXPECT_EQ(fromString.toHex().toStdString(), c.hex);
        EXPECT_EQ(computeDigest(c.algorithm, QByteArray::fromStdString(c.input)), fromString);
        EXPECT_EQ(computeDigest(c.algorithm, c.input.data(), static_cast<int>(c.input.size())), fromString);
    }
}

TEST(Digest, UnknownAlgorithmIsLoggedAndEmpty) {
    LogCapture log;
    EXPECT_TRUE(computeDigest(2, QByteArray("abc")).isEmpty());
    EXPECT_TRUE(log.contains(Log::Error, "Unsupported algorithm"));
    EXPECT_TRUE(computeDigest(DigestMd5, "abc", -1).isEmpty());
}

TEST(CpuId, SignatureLayoutClearsTheCoreByte) {
    std::array<CpuIdRegisters, 4> leaves{};
    leaves[0] = {0x0000000d, 0x68747541, 0x444d4163, 0x69746e65};
    leaves[1] = {0x00a20f12, 0x12345678, 0xfff83203, 0x178bfbff};
    leaves[3] = {1, 2, 3, 4};
    const QByteArray bytes = cpuIdSignature(leaves);
    ASSERT_EQ(bytes.size(), 64);
    EXPECT_EQ(bytes.mid(0, 4).toHex(), "0d000000");
    EXPECT_EQ(bytes.mid(4, 12), QByteArray("AuthcAMDenti"));
    EXPECT_EQ(bytes.mid(16, 4).toHex(), "120fa200");
    EXPECT_EQ(bytes.mid(20, 4).toHex(), "78563400");
    EXPECT_EQ(bytes.mid(32, 16), QByteArray(16, '\0'));
    EXPECT_EQ(bytes.mid(48, 16).toHex(), "01000000020000000300000004000000");
}

TEST(CpuId, RealSignatureIsTheSameOnEveryCore) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    QByteArray first;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (!CPU_ISSET(cpu, &allowed)) {
            continue;
        }
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
        const QByteArray bytes = getCpuIdBytes();
        if (first.isEmpty()) {
            first = bytes;
        }
        EXPECT_EQ(bytes, first) << "core " << cpu;
    }
    sched_setaffinity(0, sizeof allowed, &allowed);
    ASSERT_EQ(first.size(), 64);
    const QString vendor = procValue("/proc/cpuinfo", "vendor_id");
    EXPECT_EQ(QString::fromLatin1(first.mid(4, 4) + first.mid(12, 4) + first.mid(8, 4)), vendor);
}

TEST(MachineIdentity, ProcessorIdAndMemoryMatchTheKernel) {
    const std::string id = getProcessorId();
    ASSERT_TRUE(QRegularExpression("^[0-9A-F]{16}$").match(QString::fromStdString(id)).hasMatch()) << id;
    const std::uint32_t signature = QString::fromStdString(id.substr(8)).toUInt(nullptr, 16);
    EXPECT_EQ(QString::number(signature & 0xf), procValue("/proc/cpuinfo", "stepping"));

    const QString total = procValue("/proc/meminfo", "MemTotal");
    EXPECT_EQ(getTotalPhysicalMemory(), total.section(' ', 0, 0).toULongLong() * 1024);
}

namespace {

struct DiskCase {
    std::string name;
    std::function<void(const FixtureTree&)> build;
    std::string serial;  // empty: none, with the Info line carrying `error`
    std::string error;
};

// A block device under sys/devices with its /sys/dev/block and /sys/class/block links.
void blockDevice(const FixtureTree& tree, const QString& devicePath, const QString& majorMinor,
                 bool partition = false) {
    const QString name = devicePath.section('/', -1);
    tree.write("sys/" + devicePath + "/dev", majorMinor.toUtf8() + "\n");
    if (partition) {
        tree.write("sys/" + devicePath + "/partition", "1\n");
    }
    tree.link("sys/dev/block/" + majorMinor, tree.path("sys/" + devicePath));
    tree.link("sys/class/block/" + name, tree.path("sys/" + devicePath));
}

void rootMount(const FixtureTree& tree, const QByteArray& majorMinor, const QByteArray& source) {
    tree.write("proc/self/mountinfo",
               "22 28 0:21 / /proc rw - proc proc rw\n"
               "28 1 " +
                   majorMinor + " / / rw,relatime - ext4 " + source + " rw\n");
}

const DiskCase diskCases[] = {
    {"virtio_whole_disk",
     [](const FixtureTree& t) {
         rootMount(t, "254:0", "/dev/vda");
         blockDevice(t, "devices/pci0/virtio1/block/vda", "254:0");
         t.write("sys/devices/pci0/virtio1/block/vda/serial", "221663446039210");
     },
     "221663446039210", ""},
    {"nvme_partition_keeps_padding",
     [](const FixtureTree& t) {
         rootMount(t, "259:1", "/dev/nvme0n1p1");
         blockDevice(t, "devices/pci0/nvme/nvme0/nvme0n1", "259:0");
         blockDevice(t, "devices/pci0/nvme/nvme0/nvme0n1/nvme0n1p1", "259:1", true);
         t.write("sys/devices/pci0/nvme/nvme0/serial", "S4EWNX0N123  \n");
         t.link("sys/devices/pci0/nvme/nvme0/nvme0n1/device", t.path("sys/devices/pci0/nvme/nvme0"));
     },
     "S4EWNX0N123  ", ""},
    {"sata_partition_from_udev",
     [](const FixtureTree& t) {
         rootMount(t, "8:2", "/dev/sda2");
         blockDevice(t, "devices/ata1/block/sda", "8:0");
         blockDevice(t, "devices/ata1/block/sda/sda2", "8:2", true);
         t.write("udev/b8:0", "S:disk/by-id/ata-X\nE:ID_SERIAL=WDC_X_WD-123\nE:ID_SERIAL_SHORT=WD-123\n");
     },
     "WD-123", ""},
    {"lvm_on_a_partition",
     [](const FixtureTree& t) {
         rootMount(t, "253:0", "/dev/mapper/vg-root");
         blockDevice(t, "devices/virtual/block/dm-0", "253:0");
         t.mkdir("sys/devices/virtual/block/dm-0/slaves/sda3");
         blockDevice(t, "devices/ata1/block/sda", "8:0");
         blockDevice(t, "devices/ata1/block/sda/sda3", "8:3", true);
         t.write("sys/devices/ata1/block/sda/serial", "LVMDISK\n");
     },
     "LVMDISK", ""},
    {"root_mounted_over_uses_the_last_mount",
     [](const FixtureTree& t) {
         t.write("proc/self/mountinfo",
                 "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n2 1 254:0 / / rw - ext4 /dev/vda rw\n");
         blockDevice(t, "devices/virtio1/block/vda", "254:0");
         t.write("sys/devices/virtio1/block/vda/serial", "TOP");
     },
     "TOP", ""},
    {"disk_without_serial",
     [](const FixtureTree& t) {
         rootMount(t, "254:0", "/dev/vda");
         blockDevice(t, "devices/virtio1/block/vda", "254:0");
     },
     "", "Volume serial number not found"},
    {"overlay_root_has_no_volume", [](const FixtureTree& t) { rootMount(t, "0:50", "overlay"); }, "",
     "Volume not found"},
    {"no_mount_table", [](const FixtureTree&) {}, "", "Volume not found"},
};

class DiskSerial : public ::testing::TestWithParam<DiskCase> {};

}  // namespace

TEST_P(DiskSerial, FromTheDeviceThatHoldsTheRoot) {
    FixtureTree tree;
    GetParam().build(tree);
    const HostRoots roots{tree.path("proc"), tree.path("sys"), tree.path("udev")};
    LogCapture log;
    EXPECT_EQ(getDiskSerialNumber(u'c', roots), GetParam().serial);
    if (GetParam().serial.empty()) {
        EXPECT_TRUE(log.contains(
            Log::Info, "Failed getting disk serial via DeviceIoControl (" + GetParam().error + ")"));
    } else {
        EXPECT_TRUE(log.lines().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Trees, DiskSerial, ::testing::ValuesIn(diskCases),
                         [](const auto& info) { return info.param.name; });

TEST(DiskSerialReal, OtherLettersHaveNoVolumeAndTheSystemDiskIsOneOfTheHosts) {
    LogCapture log;
    EXPECT_EQ(getDiskSerialNumber(u'D'), "");
    EXPECT_TRUE(log.contains(Log::Info, "Failed getting disk serial via DeviceIoControl (Volume not found)"));

    const std::string serial = getDiskSerialNumber(rootVolumeDriveLetter);
    if (serial.empty()) {
        GTEST_SKIP() << "the root file system has no disk with a serial number here";
    }
    QStringList serials;
    for (const QString& disk : QDir("/sys/block").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QString& file :
             {"/sys/block/" + disk + "/serial", "/sys/block/" + disk + "/device/serial"}) {
            QFile in(file);
            if (in.open(QIODevice::ReadOnly)) {
                serials << QString::fromUtf8(in.readAll()).remove('\n');
            }
        }
    }
    if (!serials.isEmpty()) {
        EXPECT_TRUE(serials.contains(QString::fromStdString(serial))) << serial;
    }
}
