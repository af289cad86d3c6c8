// Opening for reading never waits: a pipe with no writer, a folder or a
// device is refused before anything is read; a regular file, also through a
// link, opens and reads whole.
#include "platform/core/AbreFichero.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Ends the test process if a refusal ever turns into a wait.
struct SinEsperas {
    SinEsperas() { alarm(20); }
    ~SinEsperas() { alarm(0); }
};

}  // namespace

TEST(AbreFichero, RefusesWhatIsNotARegularFileWithoutWaiting)
{
    SinEsperas guardia;
    std::string plantilla = (fs::temp_directory_path() / "abreXXXXXX").string();
    ASSERT_NE(mkdtemp(plantilla.data()), nullptr);
    const fs::path carpeta = plantilla;
    std::ofstream(carpeta / "modelo.xml", std::ios::binary) << "<R/>";
    fs::create_symlink("modelo.xml", carpeta / "enlace.xml");
    ASSERT_EQ(mkfifo((carpeta / "tuberia").c_str(), 0644), 0);
    fs::create_symlink("tuberia", carpeta / "a_tuberia.xml");

    struct Caso { fs::path ruta; ResultadoApertura esperado; };
    const Caso casos[] = {
        {carpeta / "modelo.xml", ResultadoApertura::Abierto},
        {carpeta / "enlace.xml", ResultadoApertura::Abierto},
        {carpeta / "tuberia", ResultadoApertura::NoEsFichero},
        {carpeta / "a_tuberia.xml", ResultadoApertura::NoEsFichero},
        {carpeta, ResultadoApertura::NoEsFichero},
        {"/dev/null", ResultadoApertura::NoEsFichero},
        {carpeta / "no_existe.xml", ResultadoApertura::NoSePuedeAbrir},
        {carpeta / "enlace_roto.xml", ResultadoApertura::NoSePuedeAbrir},
        {"", ResultadoApertura::NoSePuedeAbrir},
    };
    fs::create_symlink("no_existe.xml", carpeta / "enlace_roto.xml");
    for (const Caso& c : casos) {
        std::FILE* f = reinterpret_cast<std::FILE*>(1);
        EXPECT_EQ(AbreParaLeer(c.ruta.string(), f), c.esperado) << c.ruta;
        EXPECT_EQ(f != nullptr, c.esperado == ResultadoApertura::Abierto) << c.ruta;
        if (f) {
            char texto[8] = {};
            EXPECT_EQ(std::fread(texto, 1, sizeof texto, f), 4u);
            EXPECT_STREQ(texto, "<R/>");
            std::fclose(f);
        }
        EXPECT_EQ(CompruebaLectura(c.ruta.string()), c.esperado) << c.ruta;
    }
    EXPECT_TRUE(fs::is_fifo(carpeta / "tuberia"));
    fs::remove_all(carpeta);
}
