// A fresh temporary folder for the files a test writes, removed afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

class CarpetaTemporal {
public:
    CarpetaTemporal()
    {
        static int contador = 0;
        Ruta = std::filesystem::temp_directory_path() /
               ("frazol_xml_" + std::to_string(::getpid()) + "_" + std::to_string(++contador));
        std::filesystem::remove_all(Ruta);
        std::filesystem::create_directories(Ruta);
    }
    ~CarpetaTemporal() { std::filesystem::remove_all(Ruta); }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    std::string Archivo(const std::string& nombre) const { return (Ruta / nombre).string(); }

    // Writes bytes to a file of the folder and returns its path.
    std::string Escribe(const std::string& nombre, const std::string& bytes) const
    {
        std::ofstream(Archivo(nombre), std::ios::binary) << bytes;
        return Archivo(nombre);
    }

    static std::string Lee(const std::string& ruta)
    {
        std::ifstream in(ruta, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path Ruta;
};
