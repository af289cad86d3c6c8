// Replacing a file: links are written through, the old file's permissions,
// owner and group stay, and a file that cannot be finished is never left half-made.
#include "platform/core/GuardaFichero.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Lee(const fs::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream os;
    os << f.rdbuf();
    return os.str();
}

class Guardado : public testing::Test {
protected:
    void SetUp() override
    {
        std::string plantilla = (fs::temp_directory_path() / "guardaXXXXXX").string();
        ASSERT_NE(mkdtemp(plantilla.data()), nullptr);
        Carpeta = plantilla;
        fs::create_directory(Carpeta / "datos");
    }
    void TearDown() override { fs::remove_all(Carpeta); }

    // Every entry under the folder, so that a stray temporary file shows.
    std::vector<std::string> Entradas() const
    {
        std::vector<std::string> nombres;
        for (const auto& e : fs::recursive_directory_iterator(Carpeta))
            nombres.push_back(e.path().lexically_relative(Carpeta).string());
        std::sort(nombres.begin(), nombres.end());
        return nombres;
    }

    fs::path Carpeta;
};

}  // namespace

// Whatever the chain of links, the data lands in the file at its end and the
// links stay links; a link to a name that does not exist yet creates it.
TEST_F(Guardado, LinksAreWrittenThrough)
{
    const fs::path real = Carpeta / "datos" / "real.xml";
    std::ofstream(real) << "viejo";
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("datos/real.xml", Carpeta / "relativo.xml");
    fs::create_symlink(real, Carpeta / "absoluto.xml");
    fs::create_symlink("relativo.xml", Carpeta / "cadena.xml");
    fs::create_symlink("datos/nuevo.xml", Carpeta / "colgante.xml");

    struct Caso {
        const char* Enlace;
        const char* Destino;
    } casos[] = {
        {"relativo.xml", "datos/real.xml"},
        {"absoluto.xml", "datos/real.xml"},
        {"cadena.xml", "datos/real.xml"},
        {"colgante.xml", "datos/nuevo.xml"},
    };
    for (const Caso& c : casos) {
        const std::string contenido = std::string("por ") + c.Enlace;
        ASSERT_EQ(GuardaFichero((Carpeta / c.Enlace).string(), contenido), ResultadoGuardado::Guardado) << c.Enlace;
        EXPECT_TRUE(fs::is_symlink(Carpeta / c.Enlace)) << c.Enlace;
        EXPECT_EQ(Lee(Carpeta / c.Destino), contenido) << c.Enlace;
    }
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entradas(), (std::vector<std::string>{"absoluto.xml", "cadena.xml", "colgante.xml", "datos",
                                                    "datos/nuevo.xml", "datos/real.xml", "relativo.xml"}));

    // A loop of links has no file at its end.
    fs::create_symlink("bucle2", Carpeta / "bucle1");
    fs::create_symlink("bucle1", Carpeta / "bucle2");
    EXPECT_EQ(GuardaFichero((Carpeta / "bucle1").string(), "x"), ResultadoGuardado::NoSePuedeAbrir);
}

// A new file gets the permissions a newly created file has (0666 less the
// umask); a read-only file or folder is refused with nothing touched.
TEST_F(Guardado, PermissionsOfNewAndReadOnlyFiles)
{
    const mode_t mascara = umask(027);
    const fs::path nuevo = Carpeta / "nuevo.txt";
    const auto resultado = GuardaFichero(nuevo.string(), "abc");
    umask(mascara);
    ASSERT_EQ(resultado, ResultadoGuardado::Guardado);
    EXPECT_EQ(Lee(nuevo), "abc");
    EXPECT_EQ(fs::status(nuevo).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser";
    fs::permissions(nuevo, fs::perms::owner_read);
    EXPECT_EQ(GuardaFichero(nuevo.string(), "def"), ResultadoGuardado::NoSePuedeAbrir);
    EXPECT_EQ(Lee(nuevo), "abc");
    fs::permissions(Carpeta / "datos", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(GuardaFichero((Carpeta / "datos" / "x.txt").string(), "x"), ResultadoGuardado::NoSePuedeAbrir);
    fs::permissions(Carpeta / "datos", fs::perms::owner_all);
    EXPECT_EQ(Entradas(), (std::vector<std::string>{"datos", "nuevo.txt"}));
}

// Saving as the superuser a file that belongs to someone else leaves it his.
TEST_F(Guardado, KeepsOwnerAndGroup)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a file to another user";
    const fs::path ajeno = Carpeta / "ajeno.xml";
    std::ofstream(ajeno) << "viejo";
    ASSERT_EQ(chown(ajeno.c_str(), 4321, 8765), 0);
    ASSERT_EQ(chmod(ajeno.c_str(), 0640), 0);
    ASSERT_EQ(GuardaFichero(ajeno.string(), "nuevo"), ResultadoGuardado::Guardado);
    struct stat estado {};
    ASSERT_EQ(stat(ajeno.c_str(), &estado), 0);
    EXPECT_EQ(estado.st_uid, 4321u);
    EXPECT_EQ(estado.st_gid, 8765u);
    EXPECT_EQ(estado.st_mode & 07777, 0640u);
    EXPECT_EQ(Lee(ajeno), "nuevo");
}
