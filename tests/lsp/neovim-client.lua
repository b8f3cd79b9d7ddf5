-- Run by neovim-client.sh inside a headless Neovim: starts tessary-cli lsp for the script it
-- opens, then writes what the editor got to $OUT, a line for each thing asked.
local out = {}
local function say(line) table.insert(out, line) end

vim.o.fileencodings = "latin1"
vim.cmd("edit " .. vim.fn.fnameescape(os.getenv("SCRIPT")))
local buf = vim.api.nvim_get_current_buf()
local client = vim.lsp.start_client({
    cmd = { os.getenv("TESSARY_CLI"), "lsp" },
    name = "tessary",
    root_dir = vim.fn.fnamemodify(os.getenv("SCRIPT"), ":h"),
    init_options = { gameText = "auto" },
})
vim.lsp.buf_attach_client(buf, client)

local function finish()
    vim.fn.writefile(out, os.getenv("OUT"))
    vim.cmd("qa!")
end

if not vim.wait(20000, function() return #vim.diagnostic.get(buf) > 0 end, 50) then
    say("no diagnostics came")
    finish()
end
local diagnostics = vim.diagnostic.get(buf)
table.sort(diagnostics, function(a, b) return a.lnum < b.lnum or (a.lnum == b.lnum and a.col < b.col) end)
for _, d in ipairs(diagnostics) do
    local code = d.code or (d.user_data and d.user_data.lsp and d.user_data.lsp.code)
    say(string.format("diagnostic %d:%d %s", d.lnum + 1, d.col + 1, tostring(code)))
end

-- The caret put on a text of a line, as the author would, in the buffer's own bytes.
local function caretOn(line, text)
    local column = vim.fn.stridx(vim.fn.getline(line), text)
    vim.api.nvim_win_set_cursor(0, { line, column })
    return vim.lsp.util.make_position_params()
end

local function ask(method, params)
    local answers = vim.lsp.buf_request_sync(buf, method, params, 10000) or {}
    for _, answer in pairs(answers) do
        if answer.error then return nil, answer.error.message end
        return answer.result
    end
    return nil, "no answer"
end

local where = ask("textDocument/definition", caretOn(8, "300"))
if where then
    local range = where.range or where[1].range
    say(string.format("definition %d:%d", range.start.line + 1, range.start.character + 1))
end

local hover = ask("textDocument/hover", caretOn(7, "check_car"))
if hover then say("hover " .. hover.contents.value:gsub("\n", " ")) end

local text = ask("textDocument/hover", caretOn(9, "1001"))
if text then say("text hover " .. text.contents.value) end

local items = ask("textDocument/completion", caretOn(9, "1001"))
if items then
    items = items.items or items
    local shown = {}
    for _, item in ipairs(items) do table.insert(shown, item.label .. " " .. item.detail) end
    say(string.format("text completion %d: %s", #items, table.concat(shown, ", ")))
end

local params = caretOn(7, "300")
params.newName = "400"
local edit, refusal = ask("textDocument/rename", params)
if edit then
    vim.lsp.util.apply_workspace_edit(edit, "utf-16")
    for _, line in ipairs(vim.api.nvim_buf_get_lines(buf, 0, -1, false)) do
        say("line " .. line)
    end
else
    say("rename refused: " .. tostring(refusal))
end
finish()
