#pragma once

#include <QString>
#include <string>

#include "platform/win/host_roots.h"

// The drive letter the root file system goes by; no other letter has a volume here.
constexpr char16_t rootVolumeDriveLetter = u'C';

// The mount point of a drive letter (any case); empty when the letter has no volume.
QString mountPointOfDrive(char16_t driveLetter);

// The serial number of the physical disk under the file system mounted at the
// mount point, from sysfs (partitions and device-mapper layers are followed
// down to the disk) or udev's database. Throws std::runtime_error "Volume not
// found" or "Volume serial number not found".
std::string diskSerialOfMountPoint(const QString& mountPoint, const HostRoots& roots = {});
