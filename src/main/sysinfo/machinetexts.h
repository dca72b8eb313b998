// The machine described as text, one aspect a function: memory, user and computer names,
// processors, the operating system, the screen, the network address, folders, disks, drives,
// partitions and the drives' self-monitoring data. Each writes its text into the caller's string
// and returns it; what cannot be read is said in the text itself. Lines end with CR LF.
#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <string>

#include "platform/mountedvolumes.h"
#include "platform/physicaldisks.h"
#include "platform/physicalmemory.h"
#include "platform/specialfolder.h"

class COsVersionSource;
class CPartitionSource;
class CSmartSource;
class ProcessorInfo;

QString& GetMemoryInfoText(QString& strOut);
QString& GetMemoryInfoText(QString& strOut, const platform::PhysicalMemory& memory);
QString& GetFreeMemoryText(QString& strOut);
QString& GetFreeMemoryText(QString& strOut, const platform::PhysicalMemory& memory);
QString& GetUserNameText(QString& strOut);
QString& GetComputerNameText(QString& strOut);
QString& GetCpuCountText(QString& strOut);
QString& GetCpuClockText(QString& strOut);
QString& GetCpuClockText(QString& strOut, const ProcessorInfo& processor);
QString& GetCpuIdText(QString& strOut);
QString& GetCpuIdText(QString& strOut, const ProcessorInfo& processor);
QString& GetCpuVendorBrandText(QString& strOut);
QString& GetCpuVendorBrandText(QString& strOut, const ProcessorInfo& processor);
QString& GetOsVersionText(QString& strOut);
QString& GetOsVersionText(QString& strOut, const COsVersionSource& source);
QString& GetScreenText(QString& strOut);
QString& GetDisplaySettingsText(QString& strOut);
QString& GetIpAddressText(QString& strOut);
QString& GetSpecialFolderText(QString& strOut, platform::SpecialFolder folder, const QString& strLabel);
QString& GetLastErrorText(QString& strOut);
QString& GetInternetExplorerVersionText(QString& strOut);
QString& GetDiskGeometryText(QString& strOut);
QString& GetDiskGeometryText(QString& strOut, const QList<platform::PhysicalDisk>& disks);
QString& GetDriveSpaceText(QString& strOut);
QString& GetDriveSpaceText(QString& strOut, const QList<platform::MountedVolume>& volumes);
QString& GetCdDrivesText(QString& strOut);
QString& GetCdDrivesText(QString& strOut, const QList<QString>& drives);
QString& GetPartitionsText(QString& strOut);
QString& GetPartitionsText(QString& strOut, const CPartitionSource& source);
std::string& GetSmartText(std::string& strOut);
std::string& GetSmartText(std::string& strOut, CSmartSource& source);
