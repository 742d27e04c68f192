// Build tool: writes the C++ source of TrayIconPixmaps.h from the PNG renders.
//   tray_icon_source <output.cpp> <array name> <render.png>... [<array name> <render.png>...]
// An argument ending in ".png" is a render of the array named before it.

#include <png.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Render
{
    int side = 0;
    std::vector<unsigned char> argb;
};

bool decodePng(const std::string& path, Render& render)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        std::fprintf(stderr, "tray_icon_source: %s: %s\n", path.c_str(), image.message);
        return false;
    }
    if (image.width != image.height) {
        std::fprintf(stderr, "tray_icon_source: %s is not square\n", path.c_str());
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_ARGB; // bytes A, R, G, B: ARGB32 in network byte order
    render.side = int(image.width);
    render.argb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, render.argb.data(), 0, nullptr)) {
        std::fprintf(stderr, "tray_icon_source: %s: %s\n", path.c_str(), image.message);
        return false;
    }
    return true;
}

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: tray_icon_source <output.cpp> <array name> <render.png>...\n");
        return 2;
    }
    std::string source = "// Made by tray_icon_source from the PNG renders; do not edit.\n"
                         "#include \"TrayIconPixmaps.h\"\n\nnamespace {\n";
    std::string arrays;
    std::string name;
    std::vector<std::string> entries;
    int count = 0;
    const auto endArray = [&] {
        if (name.empty())
            return;
        arrays += "const TrayIconRender " + name + "List[] = {";
        for (const std::string& entry : entries)
            arrays += entry + ", ";
        arrays += "};\n";
        entries.clear();
    };
    std::vector<std::string> names;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        if (!endsWith(argument, ".png")) {
            endArray();
            name = argument;
            names.push_back(name);
            continue;
        }
        if (name.empty()) {
            std::fprintf(stderr, "tray_icon_source: %s comes before an array name\n", argument.c_str());
            return 2;
        }
        Render render;
        if (!decodePng(argument, render))
            return 1;
        // Appended piece by piece: "literal" + a temporary string trips GCC 12's -Wrestrict at -O3.
        std::string data = "kData";
        data += std::to_string(count++);
        source.append("const unsigned char ").append(data).append("[] = {");
        for (size_t b = 0; b < render.argb.size(); ++b) {
            if (b % 24 == 0)
                source += '\n';
            source.append(std::to_string(render.argb[b])).append(",");
        }
        source += "\n};\n";
        std::string entry = "{";
        entry.append(std::to_string(render.side)).append(", ").append(data).append("}");
        entries.push_back(std::move(entry));
    }
    endArray();
    source += arrays + "} // namespace\n\n";
    for (const std::string& array : names)
        source += "const std::span<const TrayIconRender> " + array + "(" + array + "List);\n";
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << source;
    out.close();
    if (!out) {
        std::fprintf(stderr, "tray_icon_source: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
