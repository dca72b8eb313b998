#include "sysinfo/machinetexts.h"

#include <gtest/gtest.h>

#include "qstringprinter.h"

#include <QDir>
#include <cerrno>

namespace {

TEST(MachineTexts, MemoryTextsSayTotalFreeAndLoad) {
    platform::PhysicalMemory memory;
    memory.nTotalBytes = 8ull * 1024 * 1024 * 1024 + 600ull * 1024;  // over half a megabyte more: 8193 MB
    memory.nAvailableBytes = 3000ull * 1024;
    memory.nLoadPercent = 63;
    QString strText;
    EXPECT_EQ(GetMemoryInfoText(strText, memory),
              "Installed RAM: 8193MB\r\nMemory Available: 3000KB\r\nPrecent of used RAM: %63");
    EXPECT_EQ(GetFreeMemoryText(strText, memory), "Free RAM: %37");
    EXPECT_TRUE(GetMemoryInfoText(strText).startsWith("Installed RAM: "));
}

TEST(MachineTexts, DiskGeometryOfRecordedDisks) {
    platform::PhysicalDisk disk;
    disk.strName = "sda";
    disk.nSizeBytes = 500107862016ull;
    disk.nSectorBytes = 512;
    platform::PhysicalDisk optical;
    optical.strName = "sr0";
    optical.bOptical = true;
    optical.nSizeBytes = 1;
    QString strText;
    EXPECT_EQ(GetDiskGeometryText(strText, {disk, optical}),
              "--- Hard Disk No. 0 ---\r\n"
              "Cylinders: 60801\r\n"
              "Tracks per cylinder: 255\r\n"
              "Sectors per track: 63\r\n"
              "Bytes per sector: 512\r\n"
              "Total size: 500105249280 (Bytes) -> 476937 (MB) -> 465 (GB)\r\n\r\n"
              "Number of Hard Disk Drives: 1\r\n\r\n");
    EXPECT_EQ(GetDiskGeometryText(strText, {optical}), "Error: Can not Query Hard Disk Drives.");
}

TEST(MachineTexts, VolumesAndOpticalDrives) {
    platform::MountedVolume volume;
    volume.strMountPoint = "/home";
    volume.strFileSystem = "ext4";
    volume.nTotalBytes = 2048ull * 1024 * 1024;
    volume.nFreeBytes = 512ull * 1024 * 1024;
    volume.strSerial = "0f3c-11aa";
    volume.nMaxNameLength = 255;
    QString strText;
    EXPECT_EQ(GetDriveSpaceText(strText, {volume}),
              "*** Hard Disk: (/home) ***\r\nTotal size: 2048 (MB)\r\nUsed: 1536 (MB)\r\nFree: 512 (MB)\r\n"
              "Serial Number: 0f3c-11aa\r\nMax of File Length Support: 255\r\nFile System: ext4\r\n\r\n");
    EXPECT_EQ(GetCdDrivesText(strText, {}), "No CD drive found.\r\n");
    EXPECT_EQ(GetCdDrivesText(strText, {"/dev/sr0", "/dev/sr1"}),
              "CD Drive letter: (/dev/sr0)\r\nCD Drive letter: (/dev/sr1)\r\nNumber of CD Drive(s) found: 2\r\n");
}

TEST(MachineTexts, ThisMachineDescribesItself) {
    QString strText;
    EXPECT_TRUE(GetUserNameText(strText).startsWith("User Name: "));
    EXPECT_TRUE(GetComputerNameText(strText).startsWith("Computer Name: "));
    EXPECT_TRUE(GetCpuCountText(strText).startsWith("Number of CPU(s): "));
    EXPECT_TRUE(GetIpAddressText(strText).startsWith("IP Address: "));
    // No windowed session in this test program: there is no screen to ask.
    EXPECT_EQ(GetDisplaySettingsText(strText), "Error: can not enumerate display settings.");
    EXPECT_EQ(GetScreenText(strText), "Screen resolution: 0x0\r\nWidth: 0 pixels\r\nHeight: 0 pixels");
    EXPECT_EQ(GetInternetExplorerVersionText(strText), "Cannot extract version number of Internet Explorer");
    EXPECT_TRUE(
        GetSpecialFolderText(strText, platform::SpecialFolder::Temp, "Temp").startsWith("Temp Directory=\r\n   "));
    errno = ENOENT;
    EXPECT_EQ(GetLastErrorText(strText).left(7), "Error: ");
    EXPECT_TRUE(strText.endsWith("\r\n"));
}

}  // namespace
