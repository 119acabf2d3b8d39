// The file part of a multipart form, as clients send firmware and backups.
#include "simulator/core/MultipartUpload.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each row's body is handed over in a string that the call rewrites in place: on success it holds
// just the content of the part named "file", on refusal it must still be what was sent.
TEST(MultipartUploadTest, TakesTheFirstFilePartOfAWholeForm) {
  const std::string type = "multipart/form-data; boundary=b0";
  // Ends with the blank line that closes the part's fields, so whatever a row appends next is
  // content.
  const std::string file_part = "Content-Disposition: form-data; name=\"file\"; filename=\"fw.bin\"\r\n\r\n";
  struct Row {
    const char* what;
    std::string content_type;
    std::string body;
    // True means the form was well framed, not that a file was found: a form whose parts lack the
    // name "file" is taken and yields an empty upload.
    bool taken;
    std::string upload;
  };
  const Row rows[] = {
      {"one part", type, "--b0\r\n" + file_part + "DATA\r\n--b0--\r\n", true, "DATA"},
      {"after a preamble and another part, before an epilogue", type,
       "preamble\r\n--b0\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\nnot this\r\n--b0\r\n" + file_part +
           "DATA\r\n--b0--\r\nepilogue",
       true, "DATA"},
      {"the first of two file parts", type, "--b0\r\n" + file_part + "ONE\r\n--b0\r\n" + file_part + "TWO\r\n--b0--",
       true, "ONE"},
      {"content holding the boundary without its line break", type, "--b0\r\n" + file_part + "a--b0b\r\n--b0--", true,
       "a--b0b"},
      {"a quoted boundary in another case", "Multipart/Form-Data; BOUNDARY=\"b 0\"; charset=x",
       "--b 0\r\ncontent-disposition: form-data; NAME=\"file\"\r\n\r\nDATA\r\n--b 0--", true, "DATA"},
      {"a part without fields", type, "--b0\r\n\r\nDATA\r\n--b0--", true, ""},
      {"a filename alone does not name a part", type,
       "--b0\r\nContent-Disposition: form-data; filename=\"file\"\r\n\r\nDATA\r\n--b0--", true, ""},
      {"no closing delimiter", type, "--b0\r\n" + file_part + "DATA\r\n--b0", false, ""},
      {"a delimiter neither closing nor going on", type, "--b0\r\n" + file_part + "DATA\r\n--b0xyz", false, ""},
      {"fields that never end", type, "--b0\r\nContent-Disposition: form-data; name=\"file\"\r\n", false, ""},
      {"no delimiter at all", type, "DATA", false, ""},
      {"no boundary", "multipart/form-data", "--\r\n" + file_part + "DATA\r\n----", false, ""},
  };
  for (const Row& row : rows) {
    // A copy, since the call changes its argument and the row is still needed for the comparison.
    std::string body = row.body;
    EXPECT_EQ(zubsim::take_multipart_upload(row.content_type, &body), row.taken) << row.what;
    // A refused row leaves its upload empty, so the original body is compared instead.
    EXPECT_EQ(body, row.taken ? row.upload : row.body) << row.what;
  }
}

}  // namespace
