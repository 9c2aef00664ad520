#!/usr/bin/perl
# Checks that no Czech text written in the program's sources reaches the user in UTF-8 where
# code page 1250 is due. The sources are UTF-8; 8-bit text (AnsiString, TKXString, the const
# char* of the library's tables) is code page 1250. A string literal holding a byte above 0x7F is
# right when it comes through "…"_cp (the whole run of joined literals ends in _cp), when it is
# wide (u"…", U"…", u8"…", L"…"), when it is handed straight to Qt, which reads UTF-8
# (QStringLiteral, QString::fromUtf8, QString, tr), when a macro holds it that every use joins
# into a "…"_cp, or when its file is listed in scripts/utf8-literals.txt as one whose 8-bit
# literals are UTF-8 by design (web pages, XML labels converted at run time, the Qt-only
# deliverables). Anything else is reported. The type AnsiText refuses such a literal in the
# build where it is handed straight to a function; this check also finds one joined with "+",
# kept in a table of pointers or assigned to a string. The tests, the fuzzing harnesses with
# their seeds and the benchmarks are not looked at: their bytes are inputs. Prints each finding
# and fails when there is one.
#
# Usage: perl scripts/check-cp1250-literals.pl [source folder]   (the checkout's root by default)
use strict;
use warnings;
use File::Basename qw(dirname);
use File::Find qw(find);

my $root = shift // dirname($0) . '/..';
chdir $root or die "cannot enter $root\n";

# A line of the list names a folder ("webdesk/") or a file, whose literals are all UTF-8, or a file
# and after ":" the literals of it that are, each in quotes as the source writes it.
my @utf8Places;
my %utf8Literals;
if (open(my $list, '<:raw', 'scripts/utf8-literals.txt')) {
  while (<$list>) {
    next if /^\s*(?:#|$)/;
    chomp;
    if (/^(\S+?):\s*(.*)$/) {
      my ($file, $texts) = ($1, $2);
      $utf8Literals{$file}{$1} = 1 while $texts =~ /"((?:[^"\\]|\\.)*)"/g;
    } elsif (/^(\S+)/) {
      push @utf8Places, $1;
    }
  }
  close $list;
}

my %skipped = map { $_ => 1 } qw(tests fuzz bench build .git);
my @files;
find(
  {
    no_chdir => 1,
    preprocess => sub { grep { !($File::Find::dir eq '.' && ($skipped{$_} || /^build/)) } @_ },
    wanted => sub { push @files, substr($_, 2) if -f $_ && /\.(?:cpp|h|hpp|cc)$/ },
  },
  '.');

my @findings;
my $joined = qr{(?:\s|\\\n|//[^\n]*\n|/\*.*?\*/|\b[A-Z][A-Z0-9_]*\b)*}s;
my $qtSink = qr{(?:\bQStringLiteral|\bfromUtf8|\bQString|(?<![\w:])tr|::tr)\s*\(\s*$};

for my $file (sort @files) {
  next if grep { $file eq $_ || (substr($_, -1) eq '/' && index($file, $_) == 0) } @utf8Places;
  open(my $in, '<:raw', $file) or die "cannot read $file\n";
  my $src = do { local $/; <$in> };
  close $in;
  next unless $src =~ /[\x80-\xFF]/;

  # The string literals in order: [start, end, prefix, body, suffix].
  my @literals;
  pos($src) = 0;
  while (pos($src) < length($src)) {
    next if $src =~ m{\G//[^\n]*}gc;
    next if $src =~ m{\G/\*.*?\*/}gcs;
    if ($src =~ m{\G(u8|u|U|L)?R"([^()\\\s]{0,16})\(}gc) {
      my ($prefix, $delimiter, $start) = ($1 // '', $2, $-[0]);
      my $close = index($src, ")$delimiter\"", pos($src));
      $close = length($src) if $close < 0;
      my $body = substr($src, pos($src), $close - pos($src));
      pos($src) = $close + length($delimiter) + 2;
      my $suffix = $src =~ m{\G([A-Za-z_]\w*)}gc ? $1 : '';
      push @literals, [$start, pos($src), $prefix, $body, $suffix];
      next;
    }
    if ($src =~ m{\G(u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"}gcs) {
      my ($prefix, $body, $start) = ($1 // '', $2, $-[0]);
      my $suffix = $src =~ m{\G([A-Za-z_]\w*)}gc ? $1 : '';
      push @literals, [$start, pos($src), $prefix, $body, $suffix];
      next;
    }
    next if $src =~ m{\G[0-9][0-9A-Za-z_.']*}gc;  # numbers, with their digit separators
    next if $src =~ m{\G[A-Za-z_]\w*}gc;
    next if $src =~ m{\G(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)*'}gc;
    $src =~ m{\G.}gcs;
  }

  # Literals joined into one: only whitespace, comments and macro names between them.
  my @runs;
  for my $literal (@literals) {
    my $last = @runs ? $runs[-1][-1] : undef;
    if ($last && $last->[4] eq '' && substr($src, $last->[1], $literal->[0] - $last->[1]) =~ /^$joined$/) {
      push @{$runs[-1]}, $literal;
    } else {
      push @runs, [$literal];
    }
  }

  my %macros;  # name => line of a macro that holds a Czech literal
  for my $run (@runs) {
    next unless grep { $_->[3] =~ /[\x80-\xFF]/ } @$run;
    next if $run->[-1][4] eq '_cp';
    next if $run->[0][2] ne '';
    my $start = $run->[0][0];
    my $line = 1 + (substr($src, 0, $start) =~ tr/\n//);
    my $before = substr($src, $start > 200 ? $start - 200 : 0, $start > 200 ? 200 : $start);
    next if $before =~ $qtSink;
    # A macro's text is judged where the macro is used.
    if (substr($src, LogicalLineStart($src, $start)) =~ /^[ \t]*#[ \t]*define[ \t]+(\w+)/) {
      $macros{$1} = $line;
      next;
    }
    my @czech = grep { /[\x80-\xFF]/ } map { $_->[3] } @$run;
    next unless grep { !$utf8Literals{$file}{$_} } @czech;
    my $text = $czech[0];
    push @findings, "$file:$line: \"" . Shortened($text) . "\"";
  }
  for my $macro (sort keys %macros) {
    my $uses = 0;
    my $wrong = 0;
    my @places;
    pos($src) = 0;
    push @places, [$-[0], $+[0]] while $src =~ /\b\Q$macro\E\b/g;
    for my $place (@places) {
      my ($from, $to) = @$place;
      my $head = rindex($src, "\n", $from) + 1;
      next if substr($src, $head, $from - $head) =~ /^[ \t]*#[ \t]*(?:define|undef|ifdef|ifndef)[ \t]+$/;
      ++$uses;
      ++$wrong unless substr($src, $to) =~ /^(?:\s*"(?:[^"\\\n]|\\.)*")*?\s*"(?:[^"\\\n]|\\.)*"_cp\b/s;
    }
    push @findings, "$file:$macros{$macro}: the macro $macro holds a Czech literal that is not joined into a \"...\"_cp"
      if $wrong || !$uses;
  }
}

# Where the line holding the offset begins, continued lines ("\\" at their end) taken as one.
sub LogicalLineStart {
  my ($src, $offset) = @_;
  my $start = rindex($src, "\n", $offset - 1) + 1;
  $start = rindex($src, "\n", $start - 2) + 1 while $start >= 2 && substr($src, $start - 2, 1) eq '\\';
  return $start;
}

sub Shortened {
  my ($text) = @_;
  return length($text) > 60 ? substr($text, 0, 60) . '...' : $text;
}

if (@findings) {
  print "$_\n" for @findings;
  print STDERR "the literals above are UTF-8 where code page 1250 is due: write them \"...\"_cp, hand them to Qt, "
    . "or list a file whose literals are UTF-8 by design in scripts/utf8-literals.txt\n";
  exit 1;
}
